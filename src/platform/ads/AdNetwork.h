#pragma once
// The house ad network's controls and its view for the driver and tests: its configuration (see
// AdNetworkConfig), the ad slots as plain data, and the viewer's two ways out of a full-screen ad,
// pressing close or watching it to the end. The network itself runs on the engine's main loop
// (AdNetworkService); every call here is for the main thread.
#include <vector>

#include "platform/ads/AdNetworkConfig.h"
#include "platform/ads/AdSlotInfo.h"

namespace platform {

class AdNetwork {
 public:
  /// Replaces the configuration; a network already running takes it at once (and reseeds).
  /// Out-of-range values are clamped with a log line.
  static void Configure(const AdNetworkConfig& config);
  /// The configuration as given to Configure.
  static const AdNetworkConfig& configured();
  /// The values in force: unset values read from the settings store, else the defaults.
  static AdNetworkConfig Effective();

  /// One entry per ad unit id, in the order the units first appeared; empty before any ad.
  static std::vector<AdSlotInfo> Slots();
  /// From a full-screen ad's Show until it has closed.
  static bool IsShowingFullScreenAd();
  /// Presses the close button of the full-screen ad (applied on the next frame): false when no
  /// ad is showing or an interstitial's countdown is still running. A rewarded ad closed before
  /// its end pays nothing.
  static bool CloseShowingAd();
  /// Lets the full-screen ad run to its end and closes it (next frame): a rewarded ad pays.
  /// False when no ad is showing.
  static bool FinishShowingAd();

 private:
  friend class AdNetworkService;
  /// The configuration with its unset values read from the settings store now.
  static AdNetworkConfig Resolve();
};

}  // namespace platform
