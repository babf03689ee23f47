#include "scenes/DemoObstacle.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "scenes/DemoBall.h"

namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kPulse = 0.12f;     // extra scale of a shape at the moment of a hit
constexpr float kBrighten = 0.65f;  // how far a wall's colour goes toward white

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void DemoObstacle::Start() { ShowHits(); }

void DemoObstacle::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // Only balls in flight count: a ball on its way home along the bottom line hits nothing.
  const DemoBall* ball = collision.gameObject ? collision.gameObject->GetComponent<DemoBall>() : nullptr;
  if (!ball || ball->state() != DemoBall::State::Flying) return;
  ++hits_;
  glow_ = 1;
  ShowHits();
}

void DemoObstacle::Update() {
  if (glow_ <= 0 || !art) return;
  glow_ = std::max(0.f, glow_ - engine::Time::deltaTime() / kFadeSeconds);
  if (kind == Kind::Wall) {
    art->color = Mix(baseColor, engine::Color::white(), glow_ * kBrighten);
  } else {
    const float s = 1 + kPulse * glow_;
    art->transform().SetLocalScale({s, s, 1});
  }
}

void DemoObstacle::ShowHits() {
  if (label) label->text = std::to_string(hits_);
}
