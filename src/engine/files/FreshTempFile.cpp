#include "engine/files/FreshTempFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

int FreshTempFile::Open(const std::string& path, std::string& error) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(path.c_str(), kFlags, 0644);
  if (fd < 0 && errno == EEXIST) {
    // Only something left in the way is removed: unlink takes a symlink itself, never its target;
    // an empty directory needs rmdir.
    if (::unlink(path.c_str()) != 0 && errno == EISDIR) ::rmdir(path.c_str());
    fd = ::open(path.c_str(), kFlags, 0644);
  }
  if (fd < 0) {
    const int errorNumber = errno;
    error = "cannot create " + path + ": " + std::strerror(errorNumber);
    errno = errorNumber;
  }
  return fd;
}

}  // namespace engine
