#include "play/WallControl.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The colour at the height of a flash; the line fades back to its own colour.
constexpr engine::Color kLit = engine::Color::Hex(0xF2F7FF, 1.f);

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void WallControl::Start() {
  if (anim) rest_ = anim->color;
}

// The "wallFlicker" state: the line lights up at once and fades back.
void WallControl::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) { flash_ = kFlashSeconds; }

void WallControl::Update() {
  if (!anim || flash_ <= 0) return;
  flash_ = std::max(0.f, flash_ - engine::Time::deltaTime());
  const float k = flash_ / kFlashSeconds;
  anim->color = Mix(rest_, kLit, k * k);
}
