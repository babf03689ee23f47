/*
 * Paints the recall and undo icons from signed distances. Each public function passes its painter
 * to SceneArt::Cached, which runs it later, so the painters depend on nothing from the caller.
 */
#include "scenes/SkillArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Image.h"
#include "scenes/SceneArt.h"

using engine::Color;
using engine::Image;
using engine::Vector2;
using A = SceneArt;

namespace {

constexpr int kSize = 128;
const Color kInk = Color::Hex(0xF4F7FF);

// Distance to the filled triangle abc (negative inside), from its three edges.
float TriangleDistance(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  auto side = [&](Vector2 u, Vector2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
  // The point is inside when it lies on the same side of all three edges, so the corners may be
  // given in either direction.
  const bool inside = (side(a, b) >= 0) == (side(b, c) >= 0) && (side(b, c) >= 0) == (side(c, a) >= 0);
  const float d = std::min({A::SegmentDistance(p, a, b), A::SegmentDistance(p, b, c), A::SegmentDistance(p, c, a)});
  return inside ? -d : d;
}

Image Recall() {
  Image image(kSize, kSize);
  // Subtracting 8 makes a stroke 16 pixels wide. y grows downwards, so the arrow points down at
  // the bar.
  A::Fill(image, kInk, [](Vector2 p) { return A::SegmentDistance(p, {64, 16}, {64, 70}) - 8; });
  A::Fill(image, kInk, [](Vector2 p) { return TriangleDistance(p, {36, 64}, {92, 64}, {64, 96}); });
  A::Fill(image, Color::Hex(0x7FC4FF), [](Vector2 p) { return A::SegmentDistance(p, {24, 110}, {104, 110}) - 6; });
  return image;
}

Image Undo() {
  Image image(kSize, kSize);
  // Three quarters of a ring, open at the top left, with the arrow head at its open end.
  const Vector2 centre{68, 70};
  A::Fill(image, kInk, [centre](Vector2 p) {
    const Vector2 d = p - centre;
    const float ring = std::fabs(d.magnitude() - 34.f) - 8.f;
    const bool open = d.x < 0 && d.y < 0;
    // Cuts the open quarter away: at {44, 46} the ring gives about -8 but the cut gives 24, so the
    // pixel stays empty.
    return open ? std::max(ring, std::min(-d.x, -d.y)) : ring;
  });
  // Centred on x = 34, the middle of the ring's left side (68 - 34).
  A::Fill(image, kInk, [](Vector2 p) { return TriangleDistance(p, {12, 70}, {56, 70}, {34, 44}); });
  return image;
}

}  // namespace

engine::Sprite SkillArt::RecallIcon() { return A::Cached(kPixelsPerUnit, "Skill/recall", {kSize, kSize}, Recall); }

// The name is the cache key, so each icon needs its own.
engine::Sprite SkillArt::UndoIcon() { return A::Cached(kPixelsPerUnit, "Skill/undo", {kSize, kSize}, Undo); }
