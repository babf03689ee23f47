#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// The log is process-wide rather than part of the engine context: configuration and data code
// logs before Engine::Init and after Engine::Shutdown, and audio callbacks log from their thread.
struct LogState {
  std::mutex mutex;
  std::function<void(LogLevel, const std::string&)> sink;
  LogLevel minimum = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}

void Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::function<void(LogLevel, const std::string&)> sink;
  {
    std::lock_guard lock(s.mutex);
    if (level < s.minimum) return;
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    sink = s.sink;
  }
  // The sink runs outside the lock so that it may log or set another sink itself.
  if (sink) sink(level, std::string(line));
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::SetSink(std::function<void(LogLevel, const std::string&)> sink) {
  std::lock_guard lock(State().mutex);
  State().sink = std::move(sink);
}

void Log::SetMinimumLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().minimum = level;
}

}  // namespace engine
