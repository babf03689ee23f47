#pragma once
// Draws a sprite at its object's transform: position (a physics body's interpolated position when
// the object or a parent has one), rotation and scale. The size is the sprite's pixels at its
// pixelsPerUnit, or an explicit world size. Tinted by color, mirrored by flipX / flipY.
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color = Color::white();
  bool flipX = false, flipY = false;
  /// World size before the transform's scale; (0, 0) uses the sprite's own size.
  Vector2 size{};
  /// Without a sprite, draws a plain quad of size (a coloured block).
  void Draw(RenderPass& pass) override;

  /// World size drawn before the transform's scale.
  Vector2 DrawSize() const;
};

}  // namespace engine
