/*
 * Carries one ball through flight, landing and the way home. Physics moves it while it flies and
 * the collision callback corrects each bounce; touching the object tagged "bottom" puts the body
 * to sleep, and from then on Update moves the transform itself. The launcher is told twice, on
 * landing and on arrival.
 */
#include "scenes/DemoBall.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/DemoLauncher.h"
#include "scenes/DemoLayout.h"

using engine::Vector2;

namespace {

// At least this share of the speed goes up or down after every bounce.
constexpr float kMinVerticalShare = 0.08f;

}  // namespace

void DemoBall::Awake() { body_ = gameObject().GetComponent<engine::Rigidbody2D>(); }

Vector2 DemoBall::position() const { return Vector2(transform().position()); }

Vector2 DemoBall::velocity() const { return body_ ? body_->velocity() : Vector2{}; }

void DemoBall::Launch(Vector2 direction) {
  state_ = State::Flying;
  hits_ = 0;
  body_->WakeUp();
  body_->SetVelocity(direction * DemoLayout::kBallSpeed);
}

void DemoBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // Contacts while resting or rolling are dropped, so one flight cannot report two landings.
  if (state_ != State::Flying) return;
  if (collision.gameObject && collision.gameObject->CompareTag("bottom")) {
    Land();
    return;
  }
  ++hits_;
  KeepOffTheFlat();
}

void DemoBall::KeepOffTheFlat() {
  Vector2 v = body_->velocity();
  const float speed = DemoLayout::kBallSpeed;
  const float minVy = speed * kMinVerticalShare;
  // At speed 16 the minimum is 1.28: (16, 0.5) becomes (16, 1.28) and is then scaled back to
  // length 16. A v.y of exactly 0 is sent down, toward the bottom line.
  if (std::fabs(v.y) < minVy) v.y = v.y > 0 ? minVy : -minVy;
  body_->SetVelocity(v.normalized() * speed);
}

void DemoBall::Land() {
  body_->Sleep();
  state_ = State::Rolling;
  if (launcher) launcher->OnBallLanded(*this);
}

bool DemoBall::OutsideField() const {
  const Vector2 p = position();
  return std::fabs(p.x) > DemoLayout::kFieldHalfWidth + 1 || p.y > DemoLayout::kFieldTop + 1 ||
         p.y < DemoLayout::kFloorTop - 1;
}

void DemoBall::Update() {
  // A ball that somehow left the field is brought home rather than lost.
  if (state_ == State::Flying && OutsideField()) Land();
  if (state_ != State::Rolling || !launcher) return;
  const Vector2 target = launcher->gatherPoint();
  const Vector2 here = position();
  const Vector2 toTarget = target - here;
  const float step = DemoLayout::kRollSpeed * engine::Time::deltaTime();
  // Snapping within one step prevents overshoot and also covers a ball already on the target, so a
  // zero vector is never normalized.
  if (toTarget.magnitude() <= step) {
    transform().SetPosition({target.x, target.y, 0});
    state_ = State::Home;
    launcher->OnBallHome(*this);
  } else {
    const Vector2 next = here + toTarget.normalized() * step;
    transform().SetPosition({next.x, next.y, 0});
  }
}
