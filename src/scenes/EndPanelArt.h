#pragma once
// The pictures of the continue offer, the result panel and the rate prompt (coin, close cross,
// the glow of rays, the countdown ring, the counters' pill), drawn by our code once per run and
// cached in the RenderSystem under "EndPanels/..." names. Without a RenderSystem they are empty.
#include "engine/render/Sprite.h"

class EndPanelArt {
 public:
  /// A gold coin with a rim and a shine.
  static engine::Sprite Coin();
  /// A white cross with rounded ends, to lay on a round button.
  static engine::Sprite CloseCross();
  /// Soft golden rays around a bright centre, fading outwards.
  static engine::Sprite Rays();
  /// A thick white ring (the countdown's track and, filled radially, its time).
  static engine::Sprite Ring();
  /// A heart for the rate prompt.
  static engine::Sprite Heart();

  static constexpr float kPixelsPerUnit = 200.f;
};
