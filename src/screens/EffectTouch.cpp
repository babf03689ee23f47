/*
 * Runs one ripple per enabling: OnEnable resets opacity and scale, so the object can be shown
 * again, and Ripple animates them and then disables the object.
 */
#include "screens/EffectTouch.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void EffectTouch::OnEnable() {
  colora = 1;
  scale = 1;
  Show();
  transform().SetLocalScale({1, 1, 1});
  StartCoroutine(Ripple());
}

void EffectTouch::Show() {
  if (spriteRenderer) spriteRenderer->color = engine::Color{1, 1, 1, colora};
}

engine::Routine EffectTouch::Ripple() {
  co_await engine::WaitSeconds{0.1f};
  float t = 0;
  colora = 0.9f;
  while (t < timeDuration) {
    t += engine::Time::deltaTime();
    // The same share of what is left each frame: quick at first, slowing as it spreads.
    const float q = std::min(1.f, t / timeDuration);
    scale = scale + (1.7f - scale) * q;
    colora = colora * (1 - q);
    Show();
    transform().SetLocalScale({scale, scale, 0});
    co_await engine::WaitForFrame{};
  }
  gameObject().SetActive(false);
}
