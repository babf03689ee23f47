/*
 * Sets the terminal's level first, so it holds even when no log file can be opened, then hands the
 * opened file to the process-wide Log, from which the destructor takes it away.
 */
#include "app/AppLog.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

AppLog::AppLog(bool verbose, const fs::path& dataDir) {
  engine::Log::SetTerminalLevel(verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  // A data directory that cannot be made is the start-up's own error, told once there.
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  // Returning here leaves terminal logging only; the error-code overloads report a file-system
  // failure without throwing.
  if (!fs::is_directory(dataDir, ec)) return;
  std::string error;
  std::unique_ptr<engine::LogFile> file = engine::LogFile::Open(FilePath(dataDir), kRotation, error);
  if (!file) {
    engine::Log::Warning("log file: " + error + "; the game goes on without it");
    return;
  }
  engine::Log::SetFile(std::move(file));
}

AppLog::~AppLog() { engine::Log::SetFile(nullptr); }

fs::path AppLog::FilePath(const fs::path& dataDir) { return dataDir / "logs" / "quellzor.log"; }
