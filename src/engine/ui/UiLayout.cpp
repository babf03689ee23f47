/*
 * Derives each element's frame from its parent's, either one step at a time or by recursion up to
 * the nearest canvas.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiFrame UiLayout::CanvasFrame(const Canvas& canvas) {
  Vector2 size = canvas.size();
  // Local coordinates are centred: a canvas 1000 wide runs from -500 to 500, and the translation
  // shifts that to 0 to 1000.
  return {{-size.x / 2, -size.y / 2, size.x, size.y}, UiAffine::Translation(size / 2)};
}

UiFrame UiLayout::Step(const UiFrame& parent, Transform& node) {
  UiFrame frame{parent.localRect, {}};
  float pressScale = 1;
  if (auto* rt = node.gameObject().GetComponent<RectTransform>()) {
    // Must precede the reads of position below, since it may change the Transform.
    rt->SyncWithParent(parent.localRect);
    frame.localRect = rt->RectIn(parent.localRect);
    pressScale = rt->pressScale();
  }
  Vector3 p = node.localPosition();
  Vector3 s = node.localScale();
  UiAffine local = UiAffine::FromTransform({p.x, p.y}, node.localRotation(), Vector2{s.x, s.y} * pressScale);
  frame.toCanvas = parent.toCanvas.Then(local);
  return frame;
}

UiFrame UiLayout::FrameOf(Transform& node) {
  if (auto* canvas = node.gameObject().GetComponent<Canvas>()) return CanvasFrame(*canvas);
  UiFrame parent{};
  if (Transform* up = node.parent()) parent = FrameOf(*up);
  return Step(parent, node);
}

}  // namespace engine
