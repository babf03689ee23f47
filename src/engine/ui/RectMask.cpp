/*
 * Works out the clip a mask hands down: the canvas bounds of its rect, cut by the clip above when
 * there is one.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace engine {

std::optional<Rect> RectMask::ClipBelow(const std::optional<Rect>& above, const UiFrame& frame) {
  const Rect& r = frame.localRect;
  const Vector2 corners[4] = {frame.toCanvas.Apply({r.x, r.y}), frame.toCanvas.Apply({r.x + r.width, r.y}),
                              frame.toCanvas.Apply({r.x, r.y + r.height}),
                              frame.toCanvas.Apply({r.x + r.width, r.y + r.height})};
  // After a turn any corner can be the outermost, so all four are compared: a 100 x 100 rect
  // turned 45 degrees gives bounds about 141 wide.
  Vector2 lo = corners[0], hi = corners[0];
  for (const Vector2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  const Rect own{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return above ? Intersect(*above, own) : own;
}

Rect RectMask::Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Spans 0..10 and 20..30 give x0 20 and x1 10; the negative width is held at 0.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace engine
