#pragma once
// The engine log: one line per message on standard error, and in the log file once the app has
// opened one. Tests can capture lines with a sink.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class LogFile;

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  /// Receives every line after it is written; an empty function removes the sink.
  static void SetSink(std::function<void(LogLevel, const std::string&)> sink);
  /// Lines below this level are dropped everywhere (benchmarks keep their runs quiet with it).
  static void SetMinimumLevel(LogLevel level);
  /// Lines below this level stay off standard error but still reach the file and the sink: the
  /// game shows warnings and errors on the terminal and keeps the rest in its file.
  static void SetTerminalLevel(LogLevel level);
  /// Every line from then on is appended to file, each with its time; null closes it. A file that
  /// fails is dropped with one warning on standard error and the log goes on without it.
  static void SetFile(std::unique_ptr<LogFile> file);
};

}  // namespace engine
