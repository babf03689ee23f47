#pragma once
// The phone's analytics SDK: started once with the game's application key and a distribution
// channel, it knows the player by a profile id and follows the process's sessions (pause, resume
// and the end of the process). Each report is a line of "analytics-agent.jsonl" in the data
// directory (see AnalyticsLog); with its own logging on it also echoes them to the engine log.
// Static, for the main thread; the game starts it and forwards the application's lifecycle.
#include <string>

namespace platform {

class AnalyticsAgent {
 public:
  static constexpr const char* kFileName = "analytics-agent.jsonl";

  /// Starts a session; an empty key is refused with a log line and the SDK stays stopped.
  static void Init(const std::string& appKey, const std::string& channel);
  static bool IsStarted();
  /// The SDK's own log lines on the engine log.
  static void SetLogEnabled(bool enabled);
  /// Whether the SDK checks the device's integrity before it reports.
  static void SetCheckDevice(bool check);
  /// Reports from now on belong to this player profile.
  static void ProfileSignIn(const std::string& puid);
  /// The application went to the background or came back; a repeat of the same is ignored.
  static void OnPause();
  static void OnResume();
  /// The process ends: the session is closed and later reports are dropped until the next Init.
  static void OnKillProcess();
};

}  // namespace platform
