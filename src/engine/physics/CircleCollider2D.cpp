/*
 * Supplies a circle at the offset with an unscaled radius; changing the radius flags the shape for
 * rebuilding.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  MarkShapeDirty();
}

ColliderGeometry CircleCollider2D::geometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Circle;
  g.center = offset();
  g.radius = radius_;
  return g;
}

}  // namespace engine
