/*
 * Turns and pulses the glow from one clock, elapsed_, which restarts each time the component is
 * enabled.
 */
#include "screens/WinGlow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

void WinGlow::OnEnable() {
  elapsed_ = 0;
  transform().SetLocalRotation(0);
  transform().SetLocalScale({1, 1, 1});
}

void WinGlow::Update() {
  elapsed_ += engine::Time::deltaTime();
  transform().SetLocalRotation(turnSpeed * elapsed_);
  // With the defaults the size peaks at 1.06 after 0.4 s and dips to 0.94 at 1.2 s.
  const float s = 1 + pulse * std::sin(2 * engine::Mathf::PI * elapsed_ / period);
  transform().SetLocalScale({s, s, 1});
}
