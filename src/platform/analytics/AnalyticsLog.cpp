#include "platform/analytics/AnalyticsLog.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "platform/SystemClock.h"

namespace platform {

namespace {

// A full file becomes "<file>.1", the older ones move up to "<file>.<kKeptFiles>" and the oldest
// goes: a long life of play keeps a few MiB of reports, not all of them.
void RotateWhenFull(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size < AnalyticsLog::kRotateBytes) return;
  auto numbered = [&path](int n) { return path + "." + std::to_string(n); };
  std::filesystem::remove(numbered(AnalyticsLog::kKeptFiles), ec);
  for (int n = AnalyticsLog::kKeptFiles - 1; n >= 1; --n) std::filesystem::rename(numbered(n), numbered(n + 1), ec);
  std::filesystem::rename(path, numbered(1), ec);
  if (ec) engine::Log::Warning("analytics: cannot rotate " + path + ": " + ec.message());
}

}  // namespace

std::string AnalyticsLog::PathOf(const std::string& fileName) {
  return engine::Engine::config().dataDir + "/" + fileName;
}

void AnalyticsLog::Append(const std::string& fileName, const std::string& name, const nlohmann::json& params) {
  if (!engine::Engine::IsInitialized()) return;
  const nlohmann::json line = {{"name", name}, {"params", params}, {"time", SystemClock::NowLocalSeconds()}};
  const std::string path = PathOf(fileName);
  RotateWhenFull(path);
  std::ofstream out(path, std::ios::app);
  out << line.dump() << '\n';
  if (!out) engine::Log::Warning("analytics: cannot write " + path);
}

}  // namespace platform
