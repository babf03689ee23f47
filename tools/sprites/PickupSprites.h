#pragma once
// The pictures of the pickups: the three laser emitters and their beams, the spinner's vane, the
// extra-ball ring and its burst.
#include <vector>

#include "NamedSprite.h"

struct PickupSprites {
  static constexpr int kPickup = 172;
  static std::vector<NamedSprite> Make();
};
