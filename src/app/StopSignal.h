#pragma once
// SIGINT and SIGTERM as a request to stop: the loops finish their frame and shut down cleanly
// instead of dying mid-write. Installed once by main() before anything else starts.
class StopSignal {
 public:
  /// Installs the handlers. Without SA_RESTART, so that a blocking read returns.
  static void Install();
  static bool raised();
};
