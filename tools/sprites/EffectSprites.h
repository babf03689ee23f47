#pragma once
// The pictures of the effects and the star display: the row, column and area blasts, the start
// flourish, the lit and unlit star icons and the star bar's frame and fill.
#include <vector>

#include "NamedSprite.h"

struct EffectSprites {
  static std::vector<NamedSprite> Make();
};
