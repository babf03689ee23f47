#pragma once
// What the kill test holds a save file to: it decodes (envelope and record), and the progress in
// it (the highest unlocked level and the stars of every level) never goes below what an earlier
// save of the same run had.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class SaveCheck {
 public:
  struct Progress {
    int levelUnlock = 0;
    std::vector<int> stars;
  };
  /// The record of dataDir/playerdata as the game's record JSON; nullopt with the reason in
  /// *error when the file is missing, cut or does not decode.
  static std::optional<nlohmann::json> Decode(const std::string& dataDir, std::string* error);
  static Progress ProgressOf(const nlohmann::json& record);
  /// Why `now` has less progress than `before`, or an empty text.
  static std::string WentBackwards(const Progress& before, const Progress& now);
};
