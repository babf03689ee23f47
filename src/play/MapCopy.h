#pragma once
// The unpacked copy of a packed level map file in the data directory ("mapdata2.txt" for the
// resource "Config/mapdata2"), with a check file beside it ("mapdata2.txt.check") that names the
// resource it came from and the copy's own size and hash. A copy that is cut, empty, changed or
// made from another version of the resource is decoded again; a copy that cannot be written (a
// full or read-only disk) still serves the text decoded in memory.
#include <optional>
#include <string>

class MapCopy {
 public:
  /// The text of map file `file` (2 and up): from a checked copy when one is there, else unpacked
  /// from the resource and written as a new copy. nullopt (with one log line) when the resource is
  /// missing or does not unpack.
  static std::optional<std::string> Text(const std::string& dataDir, int file);
  static std::string CopyPath(const std::string& dataDir, int file);
  static std::string CheckPath(const std::string& dataDir, int file);
};
