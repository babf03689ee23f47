#pragma once
// Keeps a play screen out of the ad banner's band wherever the banner is shown. The screen is laid
// out for a banner at the top (whose band the layout leaves free); while the banner stands at the
// bottom, every control of the HUD canvas and the world's camera view move up by its height, into
// the free top band, so the screen keeps its layout above the banner. A component on the HUD canvas.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "platform/ads/AdPosition.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine
namespace platform {
class BannerView;
}

class BannerClearance : public engine::Component {
 public:
  /// Canvas units the layout leaves free at the top edge for the banner.
  float reservedTop = 0;

  /// Canvas units the shown banner takes at edge; 0 when it is hidden, elsewhere or absent.
  static float BandAt(platform::AdPosition edge);
  /// How far the screen moves up for the banner now (down when negative), in canvas units.
  float Offset() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// Moves the screen to the offset the banner asks for now.
  void Apply();

  struct Entry {
    engine::Handle<engine::RectTransform> rect;
    engine::Vector2 home;
  };
  std::vector<Entry> entries_;
  engine::Handle<engine::Camera> camera_;
  engine::Vector3 cameraHome_;
  float applied_ = 0;
  /// The banner whose moves are followed at once, and the listener's id there.
  const platform::BannerView* followed_ = nullptr;
  int listener_ = -1;
};
