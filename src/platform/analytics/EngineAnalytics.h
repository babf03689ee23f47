#pragma once
// The engine's analytics service: named custom events, with or without a parameter map, sent
// without waiting for an answer. Each event is a line of "analytics.jsonl" in the data directory
// (see AnalyticsLog). Static, for the main thread.
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class EngineAnalytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  /// An event with its name alone ("params" is null in its line).
  static void CustomEvent(const std::string& name);
  /// An event with a parameter map, a JSON object of text keys and plain values.
  static void CustomEvent(const std::string& name, const nlohmann::json& parameters);
};

}  // namespace platform
