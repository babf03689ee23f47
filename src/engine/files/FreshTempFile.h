#pragma once
// The temporary file of an atomic write, made so that nothing already at its name is followed or
// reused: the file is created with O_CREAT | O_EXCL | O_NOFOLLOW, and when a stale file, link or
// empty directory is in the way it is removed (never through a link) and the create tried again. A symlink planted as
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
