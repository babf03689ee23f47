#include "data/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "engine/files/FreshTempFile.h"

namespace {

constexpr size_t kNoCrash = SIZE_MAX;
// Set by the tests on the main loop, read by whichever thread writes.
std::atomic<size_t> crashPoint{kNoCrash};

std::string StepFailure(const std::string& what, const std::string& path) {
  return "AtomicFile " + what + " failed for " + path + ": " + std::strerror(errno);
}

// The failed step with errno, taken before any later call can change it.
AtomicFile::Outcome Failure(const std::string& what, const std::string& path) {
  const int errorNumber = errno;
  return {errorNumber, "cannot " + what + " " + path + ": " + std::strerror(errorNumber), {}};
}

// Writes every byte, retrying short writes; false on an error.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Points backupPath at the current contents of path without copying them; the backup is swapped
// in with a rename of its own, so it too is always whole. A file system without hard links keeps
// no backup, which is reported once. A stale link name is removed only when it is in the way.
std::string KeepBackup(const std::string& path, const std::string& backupPath) {
  static std::atomic<bool> linkFailureReported{false};
  const std::string linkPath = backupPath + ".tmp";
  bool linked = ::link(path.c_str(), linkPath.c_str()) == 0;
  if (!linked && errno == EEXIST) {
    ::unlink(linkPath.c_str());
    linked = ::link(path.c_str(), linkPath.c_str()) == 0;
  }
  if (!linked) {
    if (errno == ENOENT || linkFailureReported.exchange(true)) return "";
    return StepFailure("backup link", backupPath);
  }
  if (::rename(linkPath.c_str(), backupPath.c_str()) != 0) {
    std::string failure = StepFailure("backup rename", backupPath);
    ::unlink(linkPath.c_str());
    return failure;
  }
  return "";
}

}  // namespace

std::string AtomicFile::TempPath(const std::string& path) { return path + ".tmp"; }

void AtomicFile::SetCrashAfterBytes(std::optional<size_t> bytes) { crashPoint = bytes.value_or(kNoCrash); }

AtomicFile::Outcome AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes,
                                      const std::string& backupPath) {
  const std::string temp = TempPath(path);
  Outcome outcome;
  const int fd = engine::FreshTempFile::Open(temp, outcome.error);
  if (fd < 0) {
    outcome.errorNumber = errno;
    return outcome;
  }
  if (const size_t crash = crashPoint; crash <= bytes.size()) {
    WriteAll(fd, bytes.data(), crash);
    ::close(fd);
    return {ECANCELED, "the write stopped at the crash point", {}};
  }
  if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
    outcome = Failure("write", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return outcome;
  }
  if (::close(fd) != 0) {
    outcome = Failure("close", temp);
    ::unlink(temp.c_str());
    return outcome;
  }
  if (!backupPath.empty()) outcome.backupError = KeepBackup(path, backupPath);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    outcome = Failure("rename", path);
    ::unlink(temp.c_str());
    return outcome;
  }
  // The directory is not synced: until the rename reaches the disk with the file system's next
  // commit, a power loss brings back the previous file, which is whole too.
  return outcome;
}
