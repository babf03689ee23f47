/*
 * Measures how far a pixel lies from a segment or disc, for SceneArt::Fill to paint.
 */
#include "scenes/SceneArt.h"

#include <algorithm>

using engine::Vector2;

float SceneArt::SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  // The clamp stops at the end points, which gives thick segments round ends.
  const float t = std::clamp(Vector2::Dot(p - a, ab) / ab.sqrMagnitude(), 0.f, 1.f);
  return (p - (a + ab * t)).magnitude();
}

float SceneArt::DiscDistance(Vector2 p, Vector2 centre, float radius) { return (p - centre).magnitude() - radius; }
