#pragma once
// What Physics2D's settings hold: the 32 x 32 layer collision matrix and whether queries report
// triggers. Owned by the engine context, so every engine starts with every layer meeting every
// layer and queries skipping triggers.
#include <array>
#include <cstdint>

#include "engine/physics/Physics2D.h"

namespace engine {

struct PhysicsSettings {
  PhysicsSettings() { collides.fill(~0u); }

  std::array<uint32_t, Physics2D::kLayerCount> collides;  // bit b of row a: layers a and b meet
  bool queriesHitTriggers = false;
  /// Grows with every change of the matrix, so that the world knows when to refilter.
  uint64_t version = 1;
};

}  // namespace engine
