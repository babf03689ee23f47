#pragma once
// A piece of a texture to draw: which pixels, where its pivot is and how big one world unit is.
// A plain value; it borrows its Texture from RenderSystem.
#include "engine/core/Math.h"

namespace engine {

class Texture;

/// Nine-slice borders in texture pixels: the corners keep their size when the sprite is stretched.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
  const Texture* texture = nullptr;
  /// Pixels of the texture, x and y from its top-left corner; width 0 means the whole texture.
  Rect rect{};
  /// Point of the rect that sits on the object's position: (0,0) bottom-left, (1,1) top-right.
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  SliceBorder border{};

  /// The whole texture, pivot in the middle.
  static Sprite Whole(const Texture* texture, float pixelsPerUnit = 100) {
    Sprite s;
    s.texture = texture;
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
  }
  explicit operator bool() const { return texture != nullptr; }
  /// The rect in pixels with width 0 resolved to the whole texture.
  Rect SourceRect() const;
  /// Size in world units at this sprite's pixelsPerUnit.
  Vector2 WorldSize() const;
};

}  // namespace engine
