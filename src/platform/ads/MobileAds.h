#pragma once
// The entry point of the ads SDK: the game initialises it once with its application id before it
// loads any ad. Backed by the house ad network of the running engine (AdNetwork).
#include <string>

namespace platform {

class MobileAds {
 public:
  /// Starts the network for this application; loads made before fail with an internal error.
  /// An empty id is refused with a log line.
  static void Initialize(const std::string& appId);
  static bool IsInitialized();
  /// The id given to Initialize; empty before.
  static std::string appId();
};

}  // namespace platform
