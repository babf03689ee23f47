/*
 * Keeps one session's state in a single static object and turns lifecycle calls into report lines.
 * Init opens the session and OnKillProcess closes it; the calls in between first ask Started, then
 * hand their event to Report, which appends it to the log file and echoes it if logging is on.
 */
#include "platform/analytics/AnalyticsAgent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsLog.h"

namespace platform {

namespace {

struct State {
  bool started = false;
  bool paused = false;
  bool logEnabled = false;
};

State& Current() {
  static State state;
  return state;
}

void Report(const std::string& name, const nlohmann::json& params = nullptr) {
  AnalyticsLog::Append(AnalyticsAgent::kFileName, name, params);
  if (Current().logEnabled)
    engine::Log::Info("analytics agent: " + name + (params.is_null() ? "" : " " + params.dump()));
}

// A call that needs a running session; the SDK drops it otherwise, as a real one does.
bool Started(const char* what) {
  if (Current().started) return true;
  engine::Log::Info(std::string("analytics agent: ") + what + " before Init; dropped");
  return false;
}

}  // namespace

void AnalyticsAgent::Init(const std::string& appKey, const std::string& channel) {
  if (appKey.empty()) {
    engine::Log::Error("analytics agent: Init needs the application key; nothing will be reported");
    return;
  }
  // A second Init during a session is accepted: it clears the pause and writes another "start"
  // without an "end".
  Current().started = true;
  Current().paused = false;
  Report("start", {{"app_key", appKey}, {"channel", channel}});
}

bool AnalyticsAgent::IsStarted() { return Current().started; }

void AnalyticsAgent::SetLogEnabled(bool enabled) {
  // Set before the session check, so logging switched on before Init still holds and echoes the
  // "start" line, though its own report is dropped.
  Current().logEnabled = enabled;
  if (Started("SetLogEnabled")) Report("log_enabled", {{"enabled", enabled}});
}

void AnalyticsAgent::SetCheckDevice(bool check) {
  if (Started("SetCheckDevice")) Report("check_device", {{"enabled", check}});
}

void AnalyticsAgent::ProfileSignIn(const std::string& puid) {
  if (Started("ProfileSignIn")) Report("profile_sign_in", {{"puid", puid}});
}

void AnalyticsAgent::OnPause() {
  // With the matching test in OnResume this makes the two reports alternate: two pauses in a row
  // write one "pause".
  if (!Started("OnPause") || Current().paused) return;
  Current().paused = true;
  Report("pause");
}

void AnalyticsAgent::OnResume() {
  if (!Started("OnResume") || !Current().paused) return;
  Current().paused = false;
  Report("resume");
}

void AnalyticsAgent::OnKillProcess() {
  if (!Started("OnKillProcess")) return;
  // logEnabled is not reset here, so it carries over to the next session.
  Report("end");
  Current().started = false;
  Current().paused = false;
}

}  // namespace platform
