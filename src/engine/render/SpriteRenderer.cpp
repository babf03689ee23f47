/*
 * Scales the sprite's world size by its transform and submits it as one quad, skipping empty or
 * fully transparent ones.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderPass.h"

namespace engine {

Vector2 SpriteRenderer::DrawSize() const {
  // One non-zero component is enough to override: (2, 0) is taken as it is, and Draw then skips
  // it.
  if (size.x != 0 || size.y != 0) return size;
  return sprite ? sprite.WorldSize() : Vector2{};
}

void SpriteRenderer::Draw(RenderPass& pass) {
  Vector2 local = DrawSize();
  if (local.x == 0 || local.y == 0 || color.a <= 0) return;
  const Transform& t = transform();
  Vector3 scale = t.lossyScale();
  pass.DrawWorldSprite(sprite, RenderPass::DrawPosition(gameObject()), {local.x * scale.x, local.y * scale.y},
                       t.rotation(), color, flipX, flipY);
}

}  // namespace engine
