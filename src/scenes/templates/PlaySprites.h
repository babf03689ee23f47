#pragma once
// The play pictures made by the sprite maker (assets/Sprites/*.png) by name, loaded once and
// cached by the renderer. Without a renderer, or when a picture is missing (one log line from
// the loader), the sprite is empty and renderers draw a plain block instead.
#include <string>

#include "engine/render/Sprite.h"

struct PlaySprites {
  /// "Sprites/" + name, the whole texture with its pivot in the middle.
  static engine::Sprite Load(const std::string& name);

  /// Picture names: bricks by colour index 0..7 of the colour rule.
  static std::string Brick(int colorIndex);
  /// Triangles: form "bl", "br", "tl" or "tr" (the corner of the right angle).
  static std::string Triangle(const std::string& form, int colorIndex);
};
