/*
 * Plays a one-second burst from a single clock, age_, which OnEnable resets so that a reused
 * object starts afresh. Update advances the clock and lifts the popup, while Animate computes the
 * fragments' positions, rotation and all fading directly from the age. A coroutine started with
 * each showing switches the object off at the end.
 */
#include "play/BrokenControl.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using engine::Vector3;

namespace {

// The fragments fly out in these directions (units per second) and fall back a little.
constexpr std::array<engine::Vector2, 6> kFragmentVelocity{
    {{-2.4f, 2.2f}, {2.3f, 2.5f}, {-1.2f, 3.4f}, {1.4f, 3.1f}, {-2.8f, 0.6f}, {2.9f, 0.9f}}};
// Downward acceleration in units per second squared; the spin below is in degrees per second.
constexpr float kFragmentFall = 7.f;
constexpr float kFragmentSpin = 360.f;

}  // namespace

void BrokenControl::Awake() {
  for (engine::Transform* child : transform().children()) {
    auto* renderer = child->gameObject().GetComponent<engine::SpriteRenderer>();
    if (renderer && child->gameObject().name().starts_with("Fragment")) fragments_.emplace_back(renderer);
  }
}

void BrokenControl::OnEnable() {
  // Update moves the popup by adding to its height, so the height left by the previous showing
  // must be cleared here.
  if (txtScore) {
    Vector3 p = txtScore->transform().localPosition();
    txtScore->transform().SetLocalPosition({p.x, 0, p.z});
  }
  age_ = 0;
  // Puts the fragments back at the centre and restores full opacity without waiting for the first
  // Update.
  Animate();
  StartCoroutine(OffObject());
}

void BrokenControl::Update() {
  const float dt = engine::Time::deltaTime();
  age_ += dt;
  if (txtScore) {
    Vector3 p = txtScore->transform().localPosition();
    txtScore->transform().SetLocalPosition({p.x, p.y + kRiseSpeed * dt, p.z});
  }
  Animate();
}

void BrokenControl::Animate() {
  const float t = age_;
  const float fade = 1.f - std::fmin(1.f, t / kLifeSeconds);
  for (size_t i = 0; i < fragments_.size(); ++i) {
    engine::SpriteRenderer* fragment = fragments_[i].get();
    if (!fragment) continue;
    // A seventh fragment would reuse the first velocity, so the template may hold more pieces than
    // the table.
    const engine::Vector2 v = kFragmentVelocity[i % kFragmentVelocity.size()];
    // A short burst: the pieces leave fast and are gone in half the effect's life.
    const float life = std::fmin(t, kLifeSeconds * 0.5f);
    // Motion stops at half a second: the first fragment then sits at x -1.2 and y 1.1 - 0.875 =
    // 0.225, just as its alpha reaches zero.
    fragment->transform().SetLocalPosition({v.x * life, v.y * life - 0.5f * kFragmentFall * life * life, 0});
    fragment->transform().SetLocalRotation(kFragmentSpin * life * (i % 2 ? 1.f : -1.f));
    fragment->color.a = std::fmax(0.f, 1.f - t / (kLifeSeconds * 0.5f));
  }
  if (txtScore) {
    if (auto* label = txtScore->GetComponent<engine::TextMesh>()) {
      // The popup holds for most of its rise and fades at the end.
      label->color.a = std::fmin(1.f, fade * 3.f);
      label->outlineColor.a = label->color.a;
    }
  }
}

void BrokenControl::SetScoreText(const std::string& txt) {
  if (!txtScore) return;
  if (auto* label = txtScore->GetComponent<engine::TextMesh>()) label->text = txt;
}

// Keeps each fragment's alpha, because Animate drives the fade.
void BrokenControl::SetColor(engine::Color color) {
  for (auto& fragment : fragments_)
    if (fragment) fragment->color = {color.r, color.g, color.b, fragment->color.a};
}

engine::Routine BrokenControl::OffObject() {
  co_await engine::WaitSeconds{kLifeSeconds};
  gameObject().SetActive(false);
}
