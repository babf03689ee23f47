#pragma once
// The game's log set-up: warnings and errors on the terminal (every line with --verbose) and every
// line in the data directory's logs/quellzor.log, rotated by size. Made once by main() for the
// run; tests of the game never make one, so they write no log files.
#include <filesystem>

#include "engine/core/LogFile.h"

class AppLog {
 public:
  static constexpr engine::LogFile::Rotation kRotation{1 << 20, 3};

  /// A log file that cannot be opened gives one warning and the game goes on without it.
  AppLog(bool verbose, const std::filesystem::path& dataDir);
  /// Closes the file. The terminal keeps its level: what the program's last moments log stays as
  /// quiet as the run.
  ~AppLog();
  AppLog(const AppLog&) = delete;
  AppLog& operator=(const AppLog&) = delete;

  static std::filesystem::path FilePath(const std::filesystem::path& dataDir);
};
