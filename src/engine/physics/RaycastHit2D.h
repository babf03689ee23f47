#pragma once
// Result of a ray, circle or box cast. Reads false when nothing was hit (and then its point is (0, 0)).
// The collider is borrowed: keep a Handle if it must outlive the frame.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;       // where the cast met the collider, world units
  Vector2 normal;      // unit surface normal there, pointing back toward the cast
  Vector2 centroid;    // circle casts: the circle's centre at the hit (a ray's: the point)
  float distance = 0;  // from the origin along the cast
  float fraction = 0;  // distance / cast length
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
