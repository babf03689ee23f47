#pragma once
// What a full-screen ad puts on the screen: a house advertisement covering the whole picture
// above every other canvas (it also takes every touch), with an "Ad" badge, the countdown and the
// close button. Made by AdNetworkService when an ad opens and destroyed with it when it closes.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"
#include "platform/ads/AdSlotInfo.h"
#include "platform/ads/HouseAd.h"

namespace platform {

class FullScreenAdView {
 public:
  /// Drawn above everything the game draws.
  static constexpr int kSortingOrder = 30000;

  /// onClose runs when the close button is pressed, onAction when the product's button is.
  FullScreenAdView(AdKind kind, const HouseAd& ad, std::function<void()> onClose, std::function<void()> onAction);
  ~FullScreenAdView();
  FullScreenAdView(const FullScreenAdView&) = delete;
  FullScreenAdView& operator=(const FullScreenAdView&) = delete;

  /// The countdown ("Reward in 5", "Close in 3") and whether the close button is there.
  void Refresh(float secondsLeft, bool ended, bool closeShown);

 private:
  void BuildBackdrop(engine::Transform& root, const HouseAd& ad);
  void BuildProduct(engine::Transform& root, const HouseAd& ad, std::function<void()> onAction);
  void BuildTopBar(engine::Transform& root, std::function<void()> onClose);

  AdKind kind_;
  engine::Handle<engine::GameObject> root_;
  engine::Handle<engine::GameObject> countdown_;
  engine::Handle<engine::UiText> countdownText_;
  engine::Handle<engine::GameObject> close_;
};

}  // namespace platform
