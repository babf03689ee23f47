/*
 * Level data goes out and comes back through mirrored paths. Write formats each map file's text,
 * packs all but the first file and saves the ball table last; it stops at the first failure,
 * leaving the files already written in place. ReadLevel goes the other way: it picks the level's
 * file, unpacks it if needed, cuts out the level's section and rebuilds the grid from the reversed
 * lists. Both directions share the same path functions and the rule that file 1 is plain text, so
 * a change to either must be made on both sides.
 */
#include "LevelFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/LevelMapText.h"
#include "content/PackedMap.h"

namespace {

// The constant false lets a caller report and return in one expression. Callers may pass a null
// error when they do not need the reason.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

// An empty file gives an empty string; nullopt is kept for a file that cannot be opened.
std::optional<std::string> ReadFile(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Fail(error, "cannot read " + path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool WriteFile(const std::string& path, const std::string& bytes, std::string* error) {
  // The stream creates a missing file but not a missing folder, so the folders have to exist
  // before it opens.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // Binary mode keeps packed bytes and "\n" as they are on platforms that would translate line
  // ends.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.good() || Fail(error, "cannot write " + path);
}

}  // namespace

std::string LevelFiles::MapFilePath(int file) {
  return "Config/mapdata" + std::to_string(file) + (file == 1 ? ".txt" : ".bytes");
}

// For 200 levels the files end at 99, 199 and 200. When a file starts beyond the last level, the
// result is smaller than its first level and MapText's loop does not run.
int LevelFiles::LastLevelOf(int file, int levelCount) { return std::min(100 * file - 1, levelCount); }

std::string LevelFiles::MapText(int file, const std::vector<LevelGrid>& levels) {
  const int count = static_cast<int>(levels.size());
  std::string text;
  const int last = LastLevelOf(file, count);
  for (int level = FirstLevelOf(file); level <= last; ++level) {
    const LevelGrid& grid = levels[level - 1];
    text += LevelMapText::FormatSection(level, grid.KeysInMapOrder(), grid.ValuesInMapOrder());
  }
  // The section of level 100 n closes the file, so that the last level's end finds a header.
  const int closing = 100 * file;
  // With 200 levels, file 1 holds sections 1 to 100, file 2 holds 100 to 200 and file 3 holds only
  // 200. Levels 100 and 200 therefore stand in two files, and both copies come from the same grid.
  if (closing <= count && closing > last)
    text += LevelMapText::FormatSection(closing, levels[closing - 1].KeysInMapOrder(),
                                        levels[closing - 1].ValuesInMapOrder());
  return text;
}

// The separator goes before every count but the first, so the table does not end in a line break:
// 3, 3, 4 becomes "3\n3\n4".
std::string LevelFiles::BallTable(const std::vector<int>& balls) {
  std::string text;
  for (size_t i = 0; i < balls.size(); ++i) text += (i ? "\n" : "") + std::to_string(balls[i]);
  return text;
}

bool LevelFiles::Write(const std::string& assetsDir, const std::vector<LevelGrid>& levels,
                       const std::vector<int>& balls, std::string* error) {
  for (int file = 1; file <= kFileCount; ++file) {
    const std::string text = MapText(file, levels);
    std::string bytes = text;
    if (file > 1) {
      const std::vector<uint8_t> packed = PackedMap::Pack(text);
      // An empty result from Pack counts as a failure, and nothing is written for this map file.
      if (packed.empty()) return Fail(error, "cannot pack map file " + std::to_string(file));
      bytes.assign(packed.begin(), packed.end());
    }
    if (!WriteFile(assetsDir + "/" + MapFilePath(file), bytes, error)) return false;
  }
  return WriteFile(assetsDir + "/" + BallTablePath(), BallTable(balls), error);
}

std::optional<std::string> LevelFiles::ReadMapText(const std::string& assetsDir, int file, std::string* error) {
  std::optional<std::string> bytes = ReadFile(assetsDir + "/" + MapFilePath(file), error);
  // A failed read and the plain text of file 1 both leave here unchanged; only the later files
  // need unpacking.
  if (!bytes || file == 1) return bytes;
  std::string why;
  std::optional<std::string> text = PackedMap::Unpack(std::vector<uint8_t>(bytes->begin(), bytes->end()), &why);
  if (!text) Fail(error, MapFilePath(file) + ": " + why);
  return text;
}

std::optional<LevelGrid> LevelFiles::ReadLevel(const std::string& assetsDir, int level, std::string* error) {
  std::optional<std::string> text = ReadMapText(assetsDir, LevelMapText::FileNumberOf(level), error);
  if (!text) return std::nullopt;
  std::optional<std::vector<std::string>> lists = LevelMapText::CutSection(*text, level);
  if (!lists) {
    Fail(error, "level " + std::to_string(level) + " has no section in its map file");
    return std::nullopt;
  }
  // The first list holds the keys, the second the values. Map text starts at the top left cell, so
  // reading it in reverse starts at the bottom right one, which is index 0 for FromBoardLists.
  return LevelGrid::FromBoardLists(LevelMapText::ParseReversedList((*lists)[0]),
                                   LevelMapText::ParseReversedList((*lists)[1]));
}

std::optional<std::vector<int>> LevelFiles::ReadBallTable(const std::string& assetsDir, std::string* error) {
  std::optional<std::string> text = ReadFile(assetsDir + "/" + BallTablePath(), error);
  if (!text) return std::nullopt;
  std::vector<int> balls;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line, '\n');) {
    try {
      // stoi ignores whatever follows the number, so a line ending in "\r" still reads. An empty
      // line or a number too large for an int throws and fails the whole table.
      balls.push_back(std::stoi(line));
    } catch (const std::exception&) {
      // Each good line has added one count, so the size plus one is the number of the failing
      // line.
      Fail(error, "ball_starting line " + std::to_string(balls.size() + 1) + " is not a number: \"" + line + "\"");
      return std::nullopt;
    }
  }
  return balls;
}
