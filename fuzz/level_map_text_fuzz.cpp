// Feeds one input to the level map text reader as a whole map file: cutting out sections (a
// header found only at a line start), parsing both lists and checking the board must neither crash
// nor leak, and a section written back from the parsed lists must read the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/LevelMapText.h"

namespace {

void CheckSection(std::string_view file, int level) {
  std::string error;
  auto lists = LevelMapText::CutSection(file, level, &error);
  if (!lists) {
    if (error.empty()) std::abort();  // every refusal says why
    return;
  }
  if (lists->size() != 2 || (*lists)[0].empty() || (*lists)[1].empty()) std::abort();
  const std::vector<int32_t> keys = LevelMapText::ParseReversedList((*lists)[0]);
  const std::vector<int32_t> values = LevelMapText::ParseReversedList((*lists)[1]);
  const std::string why = LevelMapText::CheckBoard(keys);
  if (why.empty() && (keys.size() < LevelMapText::kMinCells || keys.size() % LevelMapText::kColumns != 0))
    std::abort();
  if (keys.empty() || values.empty()) return;
  // Written back in map order and closed by the next level's header, the lists read the same.
  std::vector<int32_t> k(keys.rbegin(), keys.rend()), v(values.rbegin(), values.rend());
  const std::string again =
      LevelMapText::FormatSection(level, k, v) + LevelMapText::FormatSection(level + 1, {0}, {0});
  auto back = LevelMapText::CutSection(again, level);
  if (!back || LevelMapText::ParseReversedList((*back)[0]) != keys ||
      LevelMapText::ParseReversedList((*back)[1]) != values)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte picks the level, so that ordinary levels and multiples of 100 both come up.
  const int level = data[0] % 2 ? 100 * (1 + data[0] / 64) : 1 + data[0] / 2;
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckSection(file, level);
  CheckSection(file, level + 1);
  return 0;
}
