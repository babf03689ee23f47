#pragma once
// How the house ad network behaves: how often a load brings an ad, how long a load takes, and how
// long full-screen ads run. The app sets it from the command line through AdNetwork::Configure:
//   --ads-fill RATE        fillRate (0 to 1)
//   --ads-latency SECONDS  latencySeconds
//   --ads-instant          instant
// A value left unset is read from the settings store when the network starts ("ads_fill",
// "ads_latency", "ads_instant" = 1), else the default below.
#include <cstdint>
#include <optional>

#include "platform/ads/Reward.h"

namespace platform {

struct AdNetworkConfig {
  static constexpr double kDefaultFillRate = 0.9;
  static constexpr double kDefaultLatencySeconds = 1.0;

  /// Chance 0..1 that a load brings an ad; a load that brings none fails with "No fill".
  std::optional<double> fillRate;
  /// Real seconds (unscaled, so a paused game still gets its ads) from a load to its result.
  std::optional<double> latencySeconds;
  /// Loads finish on the next frame and a shown full-screen ad runs to its end and closes one
  /// frame after it opened, for tests and the driver. The fill rate still applies.
  bool instant = false;
  /// Seed of the network's own random source, kept apart from the game's so that ads never
  /// shift a seeded game. Unset: the engine's seed, or the clock when that is 0 too.
  std::optional<uint64_t> seed;

  /// Countdown of a rewarded ad before it pays ("Reward in 5"), real seconds.
  double rewardedSeconds = 5;
  /// Countdown of an interstitial before its close button appears, real seconds.
  double interstitialSeconds = 3;
  /// What every rewarded ad unit of the house network pays.
  Reward reward;
};

}  // namespace platform
