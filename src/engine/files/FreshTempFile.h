#pragma once
// The temporary file of an atomic write, made so that nothing already at its name is followed or
// reused: a stale file, link or empty directory left there is removed first (never through a
// link), then the file is created with O_CREAT | O_EXCL | O_NOFOLLOW. A symlink planted as
// "playerdata.tmp" therefore cannot point a save at another file.
#include <string>

namespace engine {

class FreshTempFile {
 public:
  /// A new, empty file at path open for writing (mode 0644), or -1 with errno set and the reason
  /// ("cannot create PATH: <errno text>") in error.
  static int Open(const std::string& path, std::string& error);
};

}  // namespace engine
