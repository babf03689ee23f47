#pragma once
// The twelve ball skins (ball1..ball12, the pictures the ball table names), the guide's dot and
// the bounce marker. A skin is a disc of kDisc pixels inside a glow, in a kBall-pixel picture.
#include <vector>

#include "NamedSprite.h"

struct BallSprites {
  static constexpr int kBall = 96;
  static constexpr int kDisc = 64;
  static std::vector<NamedSprite> Make();
};
