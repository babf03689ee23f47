#pragma once
// Base of the UI elements that draw (UiImage, UiText): a colour, whether the element catches the
// pointer, and the submission of its draws into the screen pass. Canvas calls Submit for every
// enabled graphic of an active element, parents before children, once per rendered frame.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Canvas;
class RenderSystem;

/// What a graphic needs to draw: the render system, the canvas mapping and the running state of
/// the walk (canvas groups' alpha, the next draw order).
struct UiDrawContext {
  RenderSystem& system;
  float pixelsPerUnit;       // picture canvas pixels per canvas unit
  float alpha = 1;           // product of the canvas groups above
  int64_t order = 0;         // order key of the next draw
  std::optional<Rect> clip;  // canvas units, from the masks above the element
  int64_t NextOrder() { return order++; }
  /// The clip in picture canvas pixels, as the screen pass takes it.
  std::optional<Rect> PictureClip() const;
};

class Graphic : public Component {
 public:
  Color color = Color::white();
  /// Catches the pointer over its rect, blocking what lies beneath.
  bool raycastTarget = true;

  virtual void Submit(UiDrawContext& context, const UiFrame& frame) = 0;

 protected:
  /// color with the canvas groups' alpha.
  Color DrawColor(const UiDrawContext& context) const;
  /// A quad covering part (local units) of the element, turned and scaled like the element.
  static void SubmitQuad(UiDrawContext& context, const UiFrame& frame, const Rect& part, const Sprite& sprite,
                         const Rect& uv, Color color, float borderScale = 1);
};

}  // namespace engine
