#pragma once
// Keeps a play screen's controls out of the ad banner's band wherever the banner is shown: every
// frame the rects it holds move off the banner's edge by the part of the banner's height that the
// static layout does not already leave free there. A component on the HUD canvas.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "platform/ads/AdPosition.h"

namespace engine {
class RectTransform;
}

class BannerClearance : public engine::Component {
 public:
  /// Canvas units the layout leaves free at each edge (the top row sits under the banner's home).
  float reservedTop = 0;
  float reservedBottom = 0;

  /// Keeps rect, anchored at edge, clear of a banner shown on that edge, from its place now.
  void Add(engine::RectTransform* rect, platform::AdPosition edge);
  /// Canvas units the shown banner takes at edge; 0 when it is hidden, elsewhere or absent.
  static float BandAt(platform::AdPosition edge);

  void Update() override;

 private:
  struct Entry {
    engine::Handle<engine::RectTransform> rect;
    platform::AdPosition edge;
    engine::Vector2 home;
  };
  std::vector<Entry> entries_;
};
