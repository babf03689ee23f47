#pragma once
// A convex polygon collider of 3 to 8 points in the object's local space, in either winding.
// Points that are too many, too close together, collinear or not convex are refused with one log
// line, and the collider then has no shape.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

 protected:
  ColliderGeometry geometry() const override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.f, 0.5f}};
};

}  // namespace engine
