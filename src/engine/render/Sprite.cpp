/*
 * Resolves which pixels a sprite covers and converts them to world units: 200 by 50 pixels at 100
 * per unit make 2 by 0.5.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

Rect Sprite::SourceRect() const {
  if (rect.width > 0 && rect.height > 0) return rect;
  if (!texture) return {};
  return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Vector2 Sprite::WorldSize() const {
  Rect r = SourceRect();
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return {r.width / ppu, r.height / ppu};
}

}  // namespace engine
