#include "platform/analytics/AnalyticsLog.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "platform/SystemClock.h"

namespace platform {

std::string AnalyticsLog::PathOf(const std::string& fileName) {
  return engine::Engine::config().dataDir + "/" + fileName;
}

void AnalyticsLog::Append(const std::string& fileName, const std::string& name, const nlohmann::json& params) {
  if (!engine::Engine::IsInitialized()) return;
  const nlohmann::json line = {{"name", name}, {"params", params}, {"time", SystemClock::NowLocalSeconds()}};
  const std::string path = PathOf(fileName);
  std::ofstream out(path, std::ios::app);
  out << line.dump() << '\n';
  if (!out) engine::Log::Warning("analytics: cannot write " + path);
}

}  // namespace platform
