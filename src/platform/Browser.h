#pragma once
// Opens a web address (the game's store page, the maker's page) in the desktop's browser or store
// through the desktop's opener, xdg-open, started directly without a shell so that the address is
// never read by one. Off until the app turns it on for the window: headless runs and tests only
// log and remember the addresses. Static, for the main thread.
#include <string>
#include <vector>

namespace platform {

class Browser {
 public:
  /// Hands the address to the opener (when on) and remembers it; an empty address is refused
  /// with a log line.
  static void OpenURL(const std::string& address);
  static void SetLaunchesOpener(bool launches);
  /// Every address asked for in this process, oldest first.
  static const std::vector<std::string>& Opened();
};

}  // namespace platform
