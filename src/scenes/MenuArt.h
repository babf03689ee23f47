#pragma once
// The main menu's own icons (the shop's bag, the leaderboard's cup, the more-games tiles, the
// endless sign, the missions' list and the achievements' medal), drawn by our code once per run
// and cached in the RenderSystem under "Menu/..." names. Without a RenderSystem they are empty.
#include "engine/render/Sprite.h"

class MenuArt {
 public:
  static engine::Sprite Bag();
  static engine::Sprite Cup();
  static engine::Sprite Tiles();
  static engine::Sprite Infinity();
  static engine::Sprite Checklist();
  static engine::Sprite Medal();
  static constexpr float kPixelsPerUnit = 200.f;
};
