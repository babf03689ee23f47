#pragma once
// SIGINT, SIGTERM and SIGHUP as a request to stop: the loops and the driver's long commands finish
// their frame and the game shuts down cleanly instead of dying mid-write: the shutdown encodes the
// record still due and waits for the writer thread. SIGPIPE is ignored, so a
// closed output pipe shows as a failed write that ends the loop. Installed once by main() before
// anything else starts.
class StopSignal {
 public:
  /// Installs the handlers. Without SA_RESTART, so that a blocking read returns.
  static void Install();
  static bool raised();
};
