#pragma once
// The engine log: one line per message on standard error. Tests can capture lines with a sink.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  /// Receives every line after it is written; an empty function removes the sink.
  static void SetSink(std::function<void(LogLevel, const std::string&)> sink);
  /// Lines below this level are dropped (headless runs keep Info quiet with Warning).
  static void SetMinimumLevel(LogLevel level);
};

}  // namespace engine
