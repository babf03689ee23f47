#pragma once
// The twelve ball skins (ball1..ball12, the pictures the ball table names) with their shop-sized
// copies (ball1_big..ball12_big, the same design kShopScale times larger), the guide's dot and the
// bounce marker. A skin is a disc of kDisc pixels inside a glow, in a kBall-pixel picture.
#include <vector>

#include "NamedSprite.h"

struct BallSprites {
  static constexpr int kBall = 96;
  static constexpr int kDisc = 64;
  static constexpr float kShopScale = 3;
  static std::vector<NamedSprite> Make();
};
