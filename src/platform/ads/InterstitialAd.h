#pragma once
// A full-screen advertisement between levels. Load it, wait for loaded, then Show: it covers the
// screen and pauses the game until the viewer closes it, which the close button allows once its
// countdown has run. One object is good for one showing. Owned by the game.
#include <string>

#include "engine/core/UiEvent.h"
#include "platform/ads/AdClient.h"
#include "platform/ads/AdRequest.h"

namespace platform {

class InterstitialAd final : public AdClient {
 public:
  explicit InterstitialAd(std::string adUnitId);

  engine::UiEvent<> OnAdLoaded;
  engine::UiEvent<const AdError&> OnAdFailedToLoad;
  engine::UiEvent<> OnAdOpening;
  engine::UiEvent<> OnAdClosed;
  /// The viewer pressed the advertised product's button.
  engine::UiEvent<> OnAdLeavingApplication;

  /// Asks for an ad; loaded or failed-to-load follows after the network's latency.
  void LoadAd(const AdRequest& request);
  /// Loaded and not yet closed.
  bool IsLoaded() const;
  /// Opens the ad on the next frame; not loaded, already shown or another ad showing: nothing
  /// but a log line.
  void Show();

 private:
  void RaiseLoaded() override { OnAdLoaded.Invoke(); }
  void RaiseFailedToLoad(const AdError& error) override { OnAdFailedToLoad.Invoke(error); }
  void RaiseOpening() override { OnAdOpening.Invoke(); }
  void RaiseClosed() override { OnAdClosed.Invoke(); }
  void RaiseLeavingApplication() override { OnAdLeavingApplication.Invoke(); }
};

}  // namespace platform
