#pragma once
// The catalogue of products the house network advertises, shown in turn, and the builder of their
// pictures from UI images. Static data; used by the banner and full-screen ad views.
#include <string>

#include "engine/core/Transform.h"
#include "platform/ads/HouseAd.h"

namespace platform {

class HouseAds {
 public:
  static int count();
  /// The product for a running number (any int; the catalogue repeats).
  static const HouseAd& At(int index);
  /// Fills box (an element with a RectTransform) with the product's picture, shape by shape.
  static void BuildArt(engine::Transform& box, const HouseAd& ad);
};

}  // namespace platform
