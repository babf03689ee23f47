#pragma once
// What the ad network shows the headless driver and tests: one entry per ad unit id, with the
// state of the unit's newest ad object and counts kept since the network started. Plain data,
// made by AdNetwork::Slots.
#include <string>

#include "platform/ads/AdPosition.h"

namespace platform {

enum class AdKind { Banner, Interstitial, Rewarded };

/// Idle: created, or spent after its showing; Showing: a banner on screen, or a full-screen ad
/// from Show until it closes.
enum class AdState { Idle, Loading, Loaded, Showing, Failed };

inline const char* ToString(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
  }
  return "?";
}

inline const char* ToString(AdState state) {
  switch (state) {
    case AdState::Idle: return "idle";
    case AdState::Loading: return "loading";
    case AdState::Loaded: return "loaded";
    case AdState::Showing: return "showing";
    case AdState::Failed: return "failed";
  }
  return "?";
}

struct AdSlotInfo {
  std::string unitId;
  AdKind kind = AdKind::Rewarded;
  AdState state = AdState::Idle;
  AdPosition position = AdPosition::Top;  // banners only
  int loads = 0;                          // requests made
  int fills = 0;                          // requests that brought an ad
  int shows = 0;                          // full-screen ads opened; banners put on screen with an ad in them
  int rewards = 0;                        // rewards earned (rewarded ads run to their end)
  int clicks = 0;                         // presses on the advertised product
  // While a full-screen ad of this unit is on screen: seconds left on its countdown, and whether
  // its close button is there.
  float secondsLeft = 0;
  bool closeShown = false;
};

}  // namespace platform
