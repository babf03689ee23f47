/*
 * Turns a save file into JSON and measures the progress in it. KillRun decodes the file after a
 * kill, reduces the record with ProgressOf and compares it with the best seen before through
 * WentBackwards, where an empty text means nothing was lost.
 */
#include "SaveCheck.h"

#include <fstream>
#include <iterator>

#include "data/MsgPlayer.h"
#include "data/PlayerRecordJson.h"
#include "data/SaveEnvelope.h"

std::optional<nlohmann::json> SaveCheck::Decode(const std::string& dataDir, std::string* error) {
  const std::string path = dataDir + "/playerdata";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + " is missing";
    return std::nullopt;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const SaveEnvelope::ReadResult envelope = SaveEnvelope::Read(bytes);
  if (!envelope.ok()) {
    *error = path + ": " + envelope.error;
    return std::nullopt;
  }
  MsgPlayer player;
  const int code = player.Unmarshal(envelope.record, 0, static_cast<int>(envelope.record.size()));
  if (code != 0) {
    *error = path + ": the record does not decode (" + std::to_string(code) + ")";
    return std::nullopt;
  }
  // The round trip through text yields a plain nlohmann::json, which KillRun compares with the
  // earlier record.
  return nlohmann::json::parse(PlayerRecordJson::ToJson(player).dump());
}

// Missing parts count as no progress: level 0 and no stars.
SaveCheck::Progress SaveCheck::ProgressOf(const nlohmann::json& record) {
  Progress p;
  if (record.contains("LevelInfo") && record["LevelInfo"].is_object())
    p.levelUnlock = record["LevelInfo"].value("LevelUnlock", 0);
  if (record.contains("LevelStar") && record["LevelStar"].is_array())
    p.stars = record["LevelStar"].get<std::vector<int>>();
  return p;
}

std::string SaveCheck::WentBackwards(const Progress& before, const Progress& now) {
  if (now.levelUnlock < before.levelUnlock)
    return "LevelUnlock went from " + std::to_string(before.levelUnlock) + " to " + std::to_string(now.levelUnlock);
  for (size_t i = 0; i < before.stars.size(); ++i) {
    // A level past the end of the new list counts as 0 stars: {3, 2} then {3} reports level 2
    // falling from 2 to 0, while {3, 0} then {3} passes.
    const int had = before.stars[i], has = i < now.stars.size() ? now.stars[i] : 0;
    if (has < had)
      return "the stars of level " + std::to_string(i + 1) + " went from " + std::to_string(had) + " to " +
             std::to_string(has);
  }
  return {};
}
