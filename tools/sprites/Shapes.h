#pragma once
// Signed distances (pixels, negative inside) of the shapes the sprites are drawn from, in image
// space (x right, y down). Pure functions; the canvas turns them into antialiased coverage.
#include <vector>

#include "engine/core/Math.h"

struct Shapes {
  using V = engine::Vector2;
  static float Circle(V p, V centre, float radius);
  static float RoundedBox(V p, V centre, V half, float radius);
  /// A stroke of the given half width around the segment a-b (round caps).
  static float Capsule(V p, V a, V b, float halfWidth);
  /// A convex or star-shaped polygon given by its corners in order (either winding).
  static float Polygon(V p, const std::vector<V>& corners);
  /// The corners of a star with n points, outer and inner radius, first point straight up.
  static std::vector<V> Star(V centre, int points, float outer, float inner, float turnDegrees = 0);
  /// A ring: the band of the given half width around a circle.
  static float Ring(V p, V centre, float radius, float halfWidth);
};
