#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <utility>

#include "engine/core/LogFile.h"

namespace engine {

namespace {

// The log is process-wide rather than part of the engine context: configuration and data code
// logs before Engine::Init and after Engine::Shutdown, and audio callbacks log from their thread.
struct LogState {
  std::mutex mutex;
  std::function<void(LogLevel, const std::string&)> sink;
  LogLevel minimum = LogLevel::Info;
  LogLevel terminal = LogLevel::Info;
  std::unique_ptr<LogFile> file;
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

// The local wall time: a log file is read beside the player's own sense of when things happened.
std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
}

void WriteFile(LogState& s, LogLevel level, std::string_view line) {
  std::string error;
  const std::string text = Now() + " [" + Prefix(level) + "] " + std::string(line);
  if (s.file->Write(text, error)) return;
  // Told on the terminal alone: the file is the thing that failed.
  std::fprintf(stderr, "[warning] log file: %s; the log goes on without it\n", error.c_str());
  s.file.reset();
}

void Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::function<void(LogLevel, const std::string&)> sink;
  {
    std::lock_guard lock(s.mutex);
    if (level < s.minimum) return;
    if (level >= s.terminal)
      std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    if (s.file) WriteFile(s, level, line);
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

void Log::SetTerminalLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().terminal = level;
}

void Log::SetFile(std::unique_ptr<LogFile> file) {
  std::unique_ptr<LogFile> old;
  {
    std::lock_guard lock(State().mutex);
    old = std::exchange(State().file, std::move(file));
  }
}

}  // namespace engine
