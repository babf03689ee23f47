#pragma once
// The text of a level map file: one section per level, "L=" then the key list, ".", the value
// list and a two-character line break. Pure functions, used by the level controller's map load,
// by the level tools and by tests.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LevelMapText {
 public:
  /// The key list text and the value list text of level `level`, or nullopt when the file has no
  /// section header for it or the section has no "." between its two lists.
  /// A section ends two characters before the next level's header; a level that is a multiple of
  /// 100 ends at the next header when one follows (so it cannot swallow the levels after it),
  /// else at the end of the file.
  static std::optional<std::vector<std::string>> CutSection(std::string_view file, int level);
  /// Parses a comma-separated list from the last element to the first, skipping elements that are
  /// not 32-bit decimal integers: the board lists hold the map's cells in reverse order.
  static std::vector<int32_t> ParseReversedList(std::string_view text);
  /// The file number that holds a level: levels below 100 are in file 1, 100 to 199 in file 2...
  static int FileNumberOf(int level) { return level / 100 + 1; }
  /// Writes one section, the inverse of CutSection for a well-formed pair of lists.
  static std::string FormatSection(int level, const std::vector<int32_t>& keysInMapOrder,
                                   const std::vector<int32_t>& valuesInMapOrder);
};
