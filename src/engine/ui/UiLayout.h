#pragma once
// Where UI elements lie on their canvas. Walking down from a canvas, each element's frame (its
// local rect and the map from its local space to canvas units) follows from its parent's frame,
// its RectTransform's anchors and its Transform. Canvas walks whole trees with Step; single
// elements are placed with FrameOf. Objects without a RectTransform share their parent's rect.
#include "engine/core/Math.h"
#include "engine/ui/UiAffine.h"

namespace engine {

class Transform;
class Canvas;

struct UiFrame {
  Rect localRect;     // in the element's local units, pivot at the origin
  UiAffine toCanvas;  // local units to canvas units (origin bottom-left of the canvas)
};

class UiLayout {
 public:
  /// The frame of a canvas's root object.
  static UiFrame CanvasFrame(const Canvas& canvas);
  /// The frame of node given its parent's frame; brings node's Transform in line with its anchors.
  static UiFrame Step(const UiFrame& parent, Transform& node);
  /// The frame of node, computed up to its canvas (or up to its root when it has none).
  static UiFrame FrameOf(Transform& node);
};

}  // namespace engine
