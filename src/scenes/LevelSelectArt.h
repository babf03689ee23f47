#pragma once
// The level select's own pictures, drawn by our code once per run and cached under "Select/...":
// the night-blue backdrop, the open and the locked cell (rounded squares in the brick material),
// the padlock and the gold glow around the newest level. Empty without a RenderSystem.
#include "engine/render/Sprite.h"

class LevelSelectArt {
 public:
  static engine::Sprite Backdrop();
  static engine::Sprite CellOpen();
  static engine::Sprite CellLocked();
  static engine::Sprite Lock();
  static engine::Sprite Glow();

  static constexpr float kPixelsPerUnit = 200.f;
};
