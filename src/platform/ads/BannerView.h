#pragma once
// A banner at the top or bottom edge of the screen, centred across it. The game creates one,
// loads it, and shows or hides it; the ad is drawn only while it is both shown and loaded, and a
// new load brings a new advertisement. Owned by the game; Destroy (or dropping it) removes it.
#include <string>

#include "engine/core/UiEvent.h"
#include "platform/ads/AdClient.h"
#include "platform/ads/AdRequest.h"

namespace platform {

class BannerView final : public AdClient {
 public:
  /// Canvas pixels per banner point: a 360-point-wide phone across the 1080-pixel canvas.
  static constexpr float kCanvasPixelsPerPoint = 3;

  /// A hidden banner; nothing is requested before LoadAd.
  BannerView(std::string adUnitId, AdSize size, AdPosition position);

  engine::UiEvent<> OnAdLoaded;
  engine::UiEvent<const AdError&> OnAdFailedToLoad;
  /// The viewer pressed the banner: opening, leaving the application, then closed.
  engine::UiEvent<> OnAdOpening;
  engine::UiEvent<> OnAdClosed;
  engine::UiEvent<> OnAdLeavingApplication;
  /// The game showed, hid or moved the banner: a layout that keeps clear of it follows at once.
  engine::UiEvent<> OnPlaced;

  /// Asks for an ad; loaded or failed-to-load follows after the network's latency.
  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void SetPosition(AdPosition position);
  /// Takes the banner off the screen and out of the network; later calls do nothing.
  void Destroy();

  AdSize size() const { return size_; }
  /// The edge and the shown state the game last asked for (the ad itself may still be loading).
  AdPosition position() const { return position_; }
  bool shown() const { return shown_ && !destroyed_; }
  /// The banner's size in pixels of the game's picture (the 9:16 part of the window).
  float GetHeightInPixels() const;
  float GetWidthInPixels() const;

 private:
  void RaiseLoaded() override { OnAdLoaded.Invoke(); }
  void RaiseFailedToLoad(const AdError& error) override { OnAdFailedToLoad.Invoke(error); }
  void RaiseOpening() override { OnAdOpening.Invoke(); }
  void RaiseClosed() override { OnAdClosed.Invoke(); }
  void RaiseLeavingApplication() override { OnAdLeavingApplication.Invoke(); }
  /// The network, unless this banner was destroyed.
  AdNetworkService* live() const;

  AdSize size_;
  AdPosition position_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace platform
