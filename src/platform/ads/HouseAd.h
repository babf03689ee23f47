#pragma once
// One of our own made-up products that the house network advertises: its name, a line about it,
// the button's words, its colours and a small picture made of rounded shapes. Plain data from
// the HouseAds catalogue.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace platform {

/// A rounded rectangle of the picture: box in 0..1 of the picture's square (origin bottom-left;
/// turned shapes included, nothing reaches outside it, since a banner's icon is small and framed),
/// corners rounded by roundness times the shorter side (0.5 makes a disc or a pill), turned by
/// rotation degrees about its centre.
struct HouseAdShape {
  engine::Rect box;
  engine::Color color;
  float roundness = 0.2f;
  float rotation = 0;
};

struct HouseAd {
  std::string name;
  std::string tagline;
  std::string action;
  engine::Color top, bottom;  // the backdrop's gradient
  engine::Color accent;       // the action button and the glow behind the picture
  std::vector<HouseAdShape> art;
};

}  // namespace platform
