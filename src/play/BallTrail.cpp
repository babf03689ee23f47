/*
 * Turns, stretches or hides the streak each frame from the body's current velocity.
 */
#include "play/BallTrail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

void BallTrail::Update() {
  if (!body || !streak) return;
  const engine::Vector2 v = body->velocity();
  const float speed = v.magnitude();
  streak->SetEnabled(speed > 1.f);
  if (speed <= 1.f) return;
  engine::Transform& t = streak->transform();
  t.SetLocalRotation(std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg);
  // At the defaults, speed 20 gives length 0.7; the cap applies above about 34.
  t.SetLocalScale({std::min(maxLength, speed * seconds), 1, 1});
}
