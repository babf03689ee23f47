#pragma once
// The whole of one file read into memory, or the reason it could not be: every read of the game's
// own files (save, settings, assets) goes through here, so a directory, a denied file or a disk
// error becomes one value to log instead of an exception that ends the game.
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct FileContents {
  std::vector<uint8_t> bytes;
  int errorNumber = 0;  // errno of the failed step; 0 when the bytes are the file's
  std::string error;    // "Is a directory", "Permission denied"...: the errno text

  bool ok() const { return errorNumber == 0; }
  bool missing() const { return errorNumber == ENOENT; }
  std::string text() const { return {bytes.begin(), bytes.end()}; }

  /// Reads path to its end; never throws. A path that is not a regular file is refused with EISDIR
  /// (a directory) or EINVAL (anything else), so a FIFO cannot block the game.
  static FileContents Read(const std::string& path);
};

}  // namespace engine
