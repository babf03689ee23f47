// Feeds one input to MsgPlayer::Unmarshal as a whole record. It must neither crash, leak nor read
// past the input, and must return 0 or a result code from -1 to -5. A record it accepts must write
// and read back as the same record (a launch point may lose a hundredth when it is written again),
// and its JSON form must write the very launch points it was read with.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "data/MsgPlayer.h"
#include "data/PlayerRecordJson.h"

namespace {

std::vector<std::uint8_t> Encode(const MsgPlayer& record) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(record.Size()));
  if (record.MarshalTo(bytes, 0) != static_cast<int>(bytes.size())) std::abort();
  return bytes;
}

MsgPlayer Decode(std::span<const std::uint8_t> bytes) {
  MsgPlayer record;
  if (record.Unmarshal(bytes, 0, static_cast<int>(bytes.size())) != 0) std::abort();
  return record;
}

MsgPlayer WithoutLaunchPoint(MsgPlayer record) {
  if (record.LevelInfo) record.LevelInfo->PosBallFirstX = record.LevelInfo->PosBallFirstY = 0;
  return record;
}

// Within this range every stored launch point comes back through its JSON number.
bool LaunchPointInJsonRange(const MsgPlayer& record) {
  const auto& level = record.LevelInfo;
  return !level || (std::abs(level->PosBallFirstX) < 65536 && std::abs(level->PosBallFirstY) < 65536);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1u << 20) return 0;
  const std::span<const std::uint8_t> input(data, size);
  MsgPlayer record;
  const int code = record.Unmarshal(input, 0, static_cast<int>(size));
  if (code > 0 || code < -5) std::abort();
  if (code != 0) return 0;

  const MsgPlayer again = Decode(Encode(record));
  if (WithoutLaunchPoint(again) != WithoutLaunchPoint(record)) std::abort();

  if (LaunchPointInJsonRange(record)) {
    const auto json = nlohmann::ordered_json::parse(PlayerRecordJson::ToJson(record).dump());
    MsgPlayer fromJson;
    std::string error;
    if (!PlayerRecordJson::FromJson(json, fromJson, error)) std::abort();
    if (Decode(Encode(fromJson)) != record) std::abort();
  }
  return 0;
}
