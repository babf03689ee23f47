#pragma once
// The shipped level data: the map files "Config/mapdata1" (text), "Config/mapdata2" and
// "Config/mapdata3" (packed), and the start-ball table "ball_starting", as the game's resources
// find them under the asset folder. Written by the generator; read back by the printer, the
// checker and the tests.
#include <optional>
#include <string>
#include <vector>

#include "LevelGrid.h"

class LevelFiles {
 public:
  static constexpr int kFileCount = 3;

  /// The asset-relative file of map file n (1 to kFileCount) and of the start-ball table.
  static std::string MapFilePath(int file);
  static std::string BallTablePath() { return "ball_starting.txt"; }

  /// The first and last level that map file n holds as its own (the file then also carries the
  /// section of level 100 n when there is one, so that the last level's end finds a header).
  static int FirstLevelOf(int file) { return file == 1 ? 1 : 100 * (file - 1); }
  static int LastLevelOf(int file, int levelCount);

  /// The text of map file n; levels[L - 1] is level L.
  static std::string MapText(int file, const std::vector<LevelGrid>& levels);
  /// One count per line, lines separated by "\n", line L for level L.
  static std::string BallTable(const std::vector<int>& balls);

  /// Writes every file under the asset folder; false with the reason in *error.
  static bool Write(const std::string& assetsDir, const std::vector<LevelGrid>& levels, const std::vector<int>& balls,
                    std::string* error);
  /// The text of map file n as shipped, unpacked when it is packed.
  static std::optional<std::string> ReadMapText(const std::string& assetsDir, int file, std::string* error);
  /// Level L cut from its shipped file and parsed as the game parses it.
  static std::optional<LevelGrid> ReadLevel(const std::string& assetsDir, int level, std::string* error);
  static std::optional<std::vector<int>> ReadBallTable(const std::string& assetsDir, std::string* error);
};
