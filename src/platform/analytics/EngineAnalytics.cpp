/*
 * Hands custom events to the analytics log; an event whose parameters are not a JSON object, null
 * included, is dropped with a warning.
 */
#include "platform/analytics/EngineAnalytics.h"

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsLog.h"

namespace platform {

void EngineAnalytics::CustomEvent(const std::string& name) { AnalyticsLog::Append(kFileName, name, nullptr); }

void EngineAnalytics::CustomEvent(const std::string& name, const nlohmann::json& parameters) {
  if (!parameters.is_object()) {
    engine::Log::Warning("analytics: the parameters of event " + name + " are not a map: " + parameters.dump());
    return;
  }
  AnalyticsLog::Append(kFileName, name, parameters);
}

}  // namespace platform
