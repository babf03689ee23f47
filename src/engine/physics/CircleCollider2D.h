#pragma once
// A circle collider. Its radius is scaled by the larger of the transform's x and y scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  ColliderGeometry geometry() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
