/*
 * Carries a rect from an element's local units to canvas units through its frame, then to picture
 * pixels by pixelsPerUnit, and submits it as a screen quad. The context is shared between
 * submissions, and each one takes the next order key from it.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/RenderSystem.h"

namespace engine {

std::optional<Rect> UiDrawContext::PictureClip() const {
  if (!clip) return std::nullopt;
  return Rect{clip->x * pixelsPerUnit, clip->y * pixelsPerUnit, clip->width * pixelsPerUnit,
              clip->height * pixelsPerUnit};
}

Color Graphic::DrawColor(const UiDrawContext& context) const {
  Color c = color;
  c.a *= context.alpha;
  return c;
}

void Graphic::SubmitQuad(UiDrawContext& context, const UiFrame& frame, const Rect& part, const Sprite& sprite,
                         const Rect& uv, Color color, float borderScale) {
  const float k = context.pixelsPerUnit;
  Vector2 center = frame.toCanvas.Apply(part.center()) * k;
  // Only the scale goes into the size, since the turn travels separately in quad.rotation: a part
  // 100 wide at scale 2 and k 1.5 becomes 300.
  Vector2 size{part.width * frame.toCanvas.scaleX() * k, part.height * frame.toCanvas.scaleY() * k};
  ScreenQuad quad;
  quad.rect = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  quad.rotation = frame.toCanvas.rotation();
  quad.sprite = sprite;
  quad.borderScale = borderScale;
  quad.color = color;
  quad.uv = uv;
  quad.clip = context.PictureClip();
  quad.order = context.NextOrder();
  context.system.SubmitScreenQuad(quad);
}

}  // namespace engine
