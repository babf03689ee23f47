#pragma once
// The pictures of the bricks: the eight colours of squares and of the four triangle forms, the
// double-strength border, the marks of the blast squares, the hit flashes and the break fragment.
#include <vector>

#include "NamedSprite.h"

struct BoardSprites {
  /// Side of a brick picture in pixels (about twice the density of the 1080-wide picture).
  static constexpr int kBrick = 200;
  static std::vector<NamedSprite> Make();
};
