#pragma once
// One contact that began or ended, as gathered during a step and delivered after it. Colliders
// are held by handle, so that an event whose collider died meanwhile is dropped.
#include <array>
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct ContactEvent {
  enum class Kind : uint8_t { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
  Kind kind = Kind::CollisionEnter;
  uint8_t pointCount = 0;
  Handle<Collider2D> a, b;
  Vector2 normal;  // from a toward b
  std::array<Vector2, 2> points{};
  Vector2 velocityA, velocityB;
};

}  // namespace engine
