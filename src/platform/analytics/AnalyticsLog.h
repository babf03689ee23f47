#pragma once
// Where the analytics stand-ins send their reports: one JSON line {"name", "params", "time"} per
// report, appended to a file in the data directory of the running engine, the time being the
// local clock in seconds. Nothing in a game waits on analytics, so a failed write is only logged.
// A file that reaches kRotateBytes is renamed "<file>.1" (older ones move to .2 and .3, the
// oldest is dropped) before the next report starts a new one.
// Static; used by AnalyticsAgent and EngineAnalytics.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class AnalyticsLog {
 public:
  static constexpr std::uintmax_t kRotateBytes = 4u << 20;
  static constexpr int kKeptFiles = 3;

  /// Appends one report; params is a JSON object, or null for a report without parameters.
  static void Append(const std::string& fileName, const std::string& name, const nlohmann::json& params);
  /// The file's path in the data directory.
  static std::string PathOf(const std::string& fileName);
};

}  // namespace platform
