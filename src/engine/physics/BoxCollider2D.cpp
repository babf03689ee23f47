/*
 * Builds four corners around the offset, counter-clockwise; size {2, 1} with no offset starts at
 * (-1, -0.5). A new size flags the shape for rebuilding.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  MarkShapeDirty();
}

ColliderGeometry BoxCollider2D::geometry() const {
  ColliderGeometry g;
  g.kind = ColliderGeometry::Kind::Polygon;
  Vector2 h = size_ * 0.5f;
  Vector2 c = offset();
  g.points[0] = c + Vector2{-h.x, -h.y};
  g.points[1] = c + Vector2{h.x, -h.y};
  g.points[2] = c + Vector2{h.x, h.y};
  g.points[3] = c + Vector2{-h.x, h.y};
  g.count = 4;
  return g;
}

}  // namespace engine
