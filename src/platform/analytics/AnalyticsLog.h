#pragma once
// Where the analytics stand-ins send their reports: one JSON line {"name", "params", "time"} per
// report, appended to a file in the data directory of the running engine, the time being the
// local clock in seconds. Nothing in a game waits on analytics, so a failed write is only logged.
// Static; used by AnalyticsAgent and EngineAnalytics.
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class AnalyticsLog {
 public:
  /// Appends one report; params is a JSON object, or null for a report without parameters.
  static void Append(const std::string& fileName, const std::string& name, const nlohmann::json& params);
  /// The file's path in the data directory.
  static std::string PathOf(const std::string& fileName);
};

}  // namespace platform
