#pragma once
// Moving a point toward a target by at most a given distance, as the board's step, the star
// icons and the rolling balls do once per frame; the target is reached exactly.
#include "engine/core/Math.h"

inline engine::Vector3 MoveTowards(engine::Vector3 current, engine::Vector3 target, float maxDistance) {
  const engine::Vector3 delta = target - current;
  const float distance = delta.magnitude();
  if (distance <= maxDistance || distance == 0) return target;
  return current + delta * (maxDistance / distance);
}
