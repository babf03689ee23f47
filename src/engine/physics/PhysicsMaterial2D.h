#pragma once
// Surface properties shared by any number of colliders: bounciness (restitution, 1 = elastic) and
// friction. Held by shared_ptr; a change reaches every collider that uses it before the next step.
#include <cstdint>

namespace engine {

class PhysicsMaterial2D {
 public:
  explicit PhysicsMaterial2D(float bounciness = 0.f, float friction = 0.4f)
      : bounciness_(bounciness), friction_(friction) {}

  float bounciness() const { return bounciness_; }
  void SetBounciness(float value) {
    bounciness_ = value;
    ++version_;
  }
  float friction() const { return friction_; }
  void SetFriction(float value) {
    friction_ = value;
    ++version_;
  }
  /// Grows with every change; colliders compare it to know when to update their fixtures.
  uint64_t version() const { return version_; }

 private:
  float bounciness_;
  float friction_;
  uint64_t version_ = 1;
};

}  // namespace engine
