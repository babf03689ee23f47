#pragma once
// Clips the branch below its element to the element's rect: children draw only inside it and catch
// the pointer only there (a scroll view's viewport). Masks nest by intersection. The clip is the
// axis-aligned bounds of the rect on the canvas, so a turned mask clips to its bounding box.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class RectMask : public Component {
 public:
  /// The clip below an element with this frame, given the clip above it (canvas units).
  static std::optional<Rect> ClipBelow(const std::optional<Rect>& above, const UiFrame& frame);
  /// The part of a and b that both cover; empty (zero size) when they do not meet.
  static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace engine
