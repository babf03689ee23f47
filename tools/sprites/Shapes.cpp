/*
 * Computes how far a point lies from a shape's outline, negative inside, without keeping state.
 * Polygon builds on Capsule for its edges, and Star only supplies corners for Polygon. Callers
 * combine shapes with std::min and grow them by subtracting from the result.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;

float Shapes::Circle(V p, V centre, float radius) { return Vector2::Distance(p, centre) - radius; }

// Measures against the box shrunk by radius, then subtracts radius to round the corners; radius
// must not exceed either half side.
float Shapes::RoundedBox(V p, V centre, V half, float radius) {
  const float qx = std::fabs(p.x - centre.x) - (half.x - radius);
  const float qy = std::fabs(p.y - centre.y) - (half.y - radius);
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
}

float Shapes::Capsule(V p, V a, V b, float halfWidth) {
  const Vector2 ab = b - a;
  // Clamping t to the segment gives the round caps; the lower bound avoids dividing by zero when a
  // equals b.
  const float t = engine::Mathf::Clamp01(Vector2::Dot(p - a, ab) / std::max(1e-6f, ab.sqrMagnitude()));
  return Vector2::Distance(p, a + ab * t) - halfWidth;
}

float Shapes::Polygon(V p, const std::vector<V>& corners) {
  // Distance to the outline; inside by the even-odd rule, so star shapes work too.
  float d = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vector2 a = corners[j], b = corners[i];
    d = std::min(d, Capsule(p, a, b, 0));
    // The first test skips horizontal edges, so a.y - b.y is never zero here.
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -d : d;
}

std::vector<Shapes::V> Shapes::Star(V centre, int points, float outer, float inner, float turnDegrees) {
  std::vector<V> out;
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = (turnDegrees + 180.f * i / points) * engine::Mathf::Deg2Rad;
    const float r = i % 2 ? inner : outer;
    out.push_back({centre.x + r * std::sin(angle), centre.y - r * std::cos(angle)});
  }
  return out;
}

float Shapes::Ring(V p, V centre, float radius, float halfWidth) {
  return std::fabs(Vector2::Distance(p, centre) - radius) - halfWidth;
}
