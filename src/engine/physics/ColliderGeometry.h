#pragma once
// The outline of one collider in its own object's space, before the transform's scale: a circle
// or a convex polygon. Produced by each collider kind; Collider2D turns it into a Box2D shape.
#include <array>

#include "engine/core/Math.h"

namespace engine {

struct ColliderGeometry {
  static constexpr int kMaxPoints = 8;  // Box2D's b2_maxPolygonVertices
  enum class Kind { Circle, Polygon };
  Kind kind = Kind::Circle;
  Vector2 center;  // circle centre (offset included)
  float radius = 0;
  std::array<Vector2, kMaxPoints> points{};  // polygon corners (offset included)
  int count = 0;
};

}  // namespace engine
