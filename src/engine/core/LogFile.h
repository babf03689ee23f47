#pragma once
// The log's file on disk: one line per message, rotated by size so that a long life of play keeps
// a few files of recent lines. The app opens it in the data directory; tests and tools never do.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class LogFile {
 public:
  struct Rotation {
    /// A line that would take the file past this size goes to a fresh file.
    std::uintmax_t maxBytes = 1 << 20;
    /// Older files kept beside it as "<file>.1" (the newest) to "<file>.<keptFiles>".
    int keptFiles = 3;
  };

  /// Moves the file an earlier run left to "<file>.1" (older ones up, the oldest dropped) and
  /// opens a fresh one, making its folder. Null, with the reason in error, when that fails.
  static std::unique_ptr<LogFile> Open(const std::filesystem::path& path, Rotation rotation, std::string& error);

  /// Appends one line (line breaks inside it become spaces, so a message cannot pose as another),
  /// rotating first when it would overflow. False, with the reason in error, when the file is lost.
  bool Write(std::string_view line, std::string& error);

  const std::filesystem::path& path() const { return path_; }

 private:
  LogFile(std::filesystem::path path, Rotation rotation);
  bool Reopen(std::string& error);
  void Rotate(std::string& error);

  std::filesystem::path path_;
  Rotation rotation_;
  std::ofstream out_;
  std::uintmax_t size_ = 0;
};

}  // namespace engine
