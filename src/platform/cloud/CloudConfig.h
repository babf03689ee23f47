#pragma once
// How the local cloud service behaves: where it keeps its data, which account the device holds,
// how long an answer takes and which operations fail. The app sets it from the command line
// through CloudService::Configure:
//   --cloud-dir DIR          dir
//   --cloud-account ID       account
//   --cloud-latency SECONDS  latencySeconds
//   --cloud-fail OPS         fail (comma-separated: signin, open, read, commit, score, or all)
// A value left unset is read from the settings store ("cloud_dir", "cloud_account",
// "cloud_latency", "cloud_fail"), else the default below.
#include <optional>
#include <string>

namespace platform {

struct CloudConfig {
  static constexpr double kDefaultLatencySeconds = 0.25;

  /// The cloud directory; unset: "<data directory>-cloud" beside the data directory.
  std::optional<std::string> dir;
  /// The account the device holds; a sign-in uses it without showing the account picker.
  std::optional<std::string> account;
  /// Real seconds from a call to its answer; every answer comes one frame later at the soonest.
  std::optional<double> latencySeconds;
  /// The operations that answer with a network error.
  std::optional<std::string> fail;
};

}  // namespace platform
