#pragma once
// A rectangle collider of a given full size, centred on the object (plus the offset).
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

 protected:
  ColliderGeometry geometry() const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
