/*
 * Reads a whole regular file into memory and reports failure through the result's error number and
 * text instead of throwing for it.
 */
#include "engine/files/FileContents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace engine {

namespace {

FileContents Failed(int errorNumber) {
  FileContents result;
  result.errorNumber = errorNumber;
  result.error = std::strerror(errorNumber);
  return result;
}

}  // namespace

FileContents FileContents::Read(const std::string& path) {
  // O_NONBLOCK keeps a FIFO planted under a game file name from stalling the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Failed(errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // Saved before close, which may overwrite errno.
    const int errorNumber = errno;
    ::close(fd);
    return Failed(errorNumber);
  }
  // Opening a directory read-only succeeds, so it has to be turned away here.
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return Failed(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  }
  FileContents result;
  // The size is only a hint; the loop reads until end of file, even if the file has grown.
  result.bytes.reserve(static_cast<size_t>(info.st_size));
  uint8_t buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data arrived; try again.
      if (errno == EINTR) continue;
      const int errorNumber = errno;
      ::close(fd);
      return Failed(errorNumber);
    }
    result.bytes.insert(result.bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return result;
}

}  // namespace engine
