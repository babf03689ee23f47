// Feeds one input to the achievement, mission and ball table readers: they must neither crash nor
// leak on any text, and every record they keep must be reachable under its own key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/ConfigTableReader.h"

namespace {

template <class Table>
void CheckKeys(const Table& table) {
  for (const auto& [key, record] : table) {
    auto found = table.find(key);
    if (found == table.end() || &found->second != &record) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  AchieveTable achievements = ConfigTableReader::ReadAchievement(text);
  CheckKeys(achievements);
  for (const auto& [typeId, cfg] : achievements)
    if (cfg.TypeId != typeId || cfg.List.empty()) std::abort();  // every row holds a tier
  MissionTable missions = ConfigTableReader::ReadMission(text);
  CheckKeys(missions);
  BallTable balls = ConfigTableReader::ReadBall(text);
  CheckKeys(balls);
  return 0;
}
