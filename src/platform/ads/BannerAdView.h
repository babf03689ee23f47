#pragma once
// What a banner puts on the screen: a house advertisement strip centred at the top or bottom
// edge, above the game's canvases and below full-screen ads; pressing it is a click on the ad.
// Made by AdNetworkService when a banner load fills, destroyed when the next creative replaces it.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/HouseAd.h"

namespace platform {

class BannerAdView {
 public:
  static constexpr int kSortingOrder = 29000;

  /// Hidden until SetVisible(true).
  BannerAdView(const HouseAd& ad, AdSize size, AdPosition position, std::function<void()> onClick);
  ~BannerAdView();
  BannerAdView(const BannerAdView&) = delete;
  BannerAdView& operator=(const BannerAdView&) = delete;

  void SetPosition(AdPosition position);
  void SetVisible(bool visible);

 private:
  engine::Handle<engine::GameObject> root_;
  engine::Handle<engine::GameObject> strip_;
  engine::Vector2 size_;
};

}  // namespace platform
