#pragma once
// The text of a level map file: one section per level, "L=" then the key list, ".", the value
// list and a line break (CRLF as shipped, LF read the same). Pure functions, used by the level
// controller's map load, by the level tools and by tests.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LevelMapText {
 public:
  /// A level's board holds at least the nine visible rows, in whole rows.
  static constexpr size_t kColumns = 9;
  static constexpr size_t kMinCells = 81;

  /// The key list text and the value list text of level `level`, or nullopt (with the reason in
  /// *error) when the file has no section header for it or the section lacks one of its lists.
  /// A header counts only at the start of the file or of a line, so "5=" is never found inside
  /// "15=". A section ends at the line break before the next level's header; a level that is a
  /// multiple of 100 ends at the next header when one follows, else at the end of the file.
  static std::optional<std::vector<std::string>> CutSection(std::string_view file, int level,
                                                            std::string* error = nullptr);
  /// Parses a comma-separated list from the last element to the first, skipping elements that are
  /// not 32-bit decimal integers: the board lists hold the map's cells in reverse order.
  static std::vector<int32_t> ParseReversedList(std::string_view text);
  /// Whether the game has a meaning for a cell code (nothing, a brick or a pickup).
  static bool IsKnownCode(int32_t code);
  /// Why a level's lists cannot make a board (an unknown code, fewer than 81 cells, a part row),
  /// or an empty text when they can. Such a board must never start, or it would be won at once.
  static std::string CheckBoard(const std::vector<int32_t>& keys);
  /// The file number that holds a level: levels below 100 are in file 1, 100 to 199 in file 2...
  static int FileNumberOf(int level) { return level / 100 + 1; }
  /// Writes one section, the inverse of CutSection for a well-formed pair of lists.
  static std::string FormatSection(int level, const std::vector<int32_t>& keysInMapOrder,
                                   const std::vector<int32_t>& valuesInMapOrder);
};
