#include "engine/physics/PolygonCollider2D.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  MarkShapeDirty();
}

ColliderGeometry PolygonCollider2D::geometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Polygon;
  // More points than a shape can hold are passed on as a count the collider refuses.
  g.count = static_cast<int>(points_.size());
  for (int i = 0; i < g.count && i < ColliderGeometry::kMaxPoints; ++i) g.points[i] = points_[i] + offset();
  return g;
}

}  // namespace engine
