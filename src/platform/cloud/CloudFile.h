#pragma once
// File primitives of the cloud directory, safe when several game processes share it: a whole
// file is replaced through a temporary file of this process and a rename, so a reader sees the
// old or the new bytes and never a mix; a read-modify-write holds an exclusive lock (flock) on a
// lock file for its whole length. Stateless; used by CloudStore.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class CloudFile {
 public:
  /// Writes bytes over path (its folder is made); false with error set on failure, path unchanged.
  static bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
  /// The whole file; nullopt when it does not exist or cannot be read (error set for the latter).
  static std::optional<std::vector<uint8_t>> Read(const std::string& path, std::string& error);

  /// Holds an exclusive lock on a lock file until destroyed; blocks while another process holds it.
  class Lock {
   public:
    explicit Lock(const std::string& path);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    bool held() const { return fd_ >= 0; }

   private:
    int fd_ = -1;
  };
};

}  // namespace platform
