#pragma once
// A full-screen advertisement that pays the viewer. Load it, wait for loaded, then Show: it covers
// the screen and pauses the game. OnUserEarnedReward runs only when its countdown has run to the
// end; the close button is there from the start, and closing early pays nothing. One object is
// good for one showing. Owned by the game.
#include <string>

#include "engine/core/UiEvent.h"
#include "platform/ads/AdClient.h"
#include "platform/ads/AdRequest.h"

namespace platform {

class RewardedAd final : public AdClient {
 public:
  explicit RewardedAd(std::string adUnitId);

  engine::UiEvent<> OnAdLoaded;
  engine::UiEvent<const AdError&> OnAdFailedToLoad;
  engine::UiEvent<> OnAdOpening;
  engine::UiEvent<const AdError&> OnAdFailedToShow;
  engine::UiEvent<> OnAdClosed;
  /// Once per showing, before closed, when the ad has run to its end.
  engine::UiEvent<const Reward&> OnUserEarnedReward;

  /// Asks for an ad; loaded or failed-to-load follows after the network's latency.
  void LoadAd(const AdRequest& request);
  /// Loaded and not yet closed (it stays so while it is on screen).
  bool IsLoaded() const;
  /// Opens the ad on the next frame; not loaded, already showing or shown, or another ad
  /// showing: failed-to-show instead.
  void Show();

 private:
  void RaiseLoaded() override { OnAdLoaded.Invoke(); }
  void RaiseFailedToLoad(const AdError& error) override { OnAdFailedToLoad.Invoke(error); }
  void RaiseOpening() override { OnAdOpening.Invoke(); }
  void RaiseFailedToShow(const AdError& error) override { OnAdFailedToShow.Invoke(error); }
  void RaiseClosed() override { OnAdClosed.Invoke(); }
  void RaiseEarnedReward(const Reward& reward) override { OnUserEarnedReward.Invoke(reward); }
};

}  // namespace platform
