/*
 * Turns pointer events into an aim, the aim into a volley, and the balls' reports into the next
 * launch point. A press or drag sets direction_ and traces the guide; a release starts a coroutine
 * that sends the balls out at fixed-step intervals. The volley is over once the coroutine has
 * finished and ballsOut_ is back to 0. Until then BallsHome() is false, which blocks both aiming
 * and launching.
 */
#include "scenes/DemoLauncher.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Engine.h"
#include "scenes/DemoBall.h"
#include "scenes/DemoLayout.h"

using engine::Vector2;

namespace {

constexpr int kGuideMask = engine::LayerMask::GetMask(DemoLayout::kSurfaceLayer);
// The bounced ray starts a hair past the surface so that it does not hit it again.
constexpr float kRayRestart = 0.01f;

// Mirrors d about a surface with unit normal n: (0.6, 0.8) against a ceiling normal (0, -1) has a
// dot product of -0.8 and gives (0.6, -0.8).
Vector2 Reflect(Vector2 d, Vector2 n) { return d - n * (2 * Vector2::Dot(d, n)); }

// Keeps an aim at least kMinAimDegrees above the horizon on either side.
Vector2 ClampAim(Vector2 d) {
  const float minRad = DemoLayout::kMinAimDegrees * engine::Mathf::Deg2Rad;
  float angle = std::atan2(d.y, d.x);
  // With y above zero the angle lies between 0 and PI, so 3 degrees becomes 8 and 175 becomes 172.
  // AimAt guarantees that: a direction down to the left has a negative angle and would clamp to
  // the right-hand limit.
  angle = engine::Mathf::Clamp(angle, minRad, engine::Mathf::PI - minRad);
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void DemoLauncher::ShowIdle() {
  ShowGuide(false);
  ShowCount(static_cast<int>(balls.size()));
}

void DemoLauncher::Update() {
  if (!engine::Input::GetBackKeyDown()) return;
  if (aiming_)
    CancelAim();
  else
    engine::Engine::RequestQuit();
}

void DemoLauncher::PointerDown(const engine::PointerEventData& e) { AimAt(e.worldPosition); }

// A drag that dips below the launch line keeps the last good aim.
void DemoLauncher::PointerDrag(const engine::PointerEventData& e) { AimAt(e.worldPosition); }

void DemoLauncher::PointerUp(const engine::PointerEventData&) { Launch(); }

void DemoLauncher::PointerExit(const engine::PointerEventData&) { CancelAim(); }

bool DemoLauncher::AimAt(Vector2 world) {
  if (!BallsHome() || world.y < launchPoint_.y + DemoLayout::kMinAimHeight) return false;
  direction_ = ClampAim((world - launchPoint_).normalized());
  aiming_ = true;
  TraceGuide();
  return true;
}

void DemoLauncher::CancelAim() {
  aiming_ = false;
  ShowGuide(false);
}

bool DemoLauncher::Launch() {
  // A release without a valid aim, such as after a press too near the launch line, ends here and
  // changes nothing.
  if (!aiming_ || !BallsHome()) return false;
  aiming_ = false;
  ShowGuide(false);
  landed_ = false;
  releasing_ = true;
  ballsOut_ = 0;
  StartCoroutine(Volley());
  return true;
}

engine::Routine DemoLauncher::Volley() {
  for (size_t i = 0; i < balls.size(); ++i) {
    if (DemoBall* ball = balls[i].get()) {
      // Counted before the ball leaves, so its report of coming home always finds it in the total.
      // An empty handle is skipped but still takes its turn in the count and the delay.
      ++ballsOut_;
      ball->Launch(direction_);
    }
    ShowCount(static_cast<int>(balls.size() - i - 1));
    // No wait follows the last ball: 15 balls leave over 14 * 5 = 70 fixed steps, 1.4 s.
    if (i + 1 == balls.size()) break;
    for (int step = 0; step < DemoLayout::kStepsBetweenBalls; ++step) co_await engine::WaitForFixedUpdate{};
  }
  releasing_ = false;
  // Covers a volley whose balls are all home already, or that had none to send, since no later
  // report would finish it.
  if (ballsOut_ == 0) FinishVolley();
}

bool DemoLauncher::BallsHome() const { return !releasing_ && ballsOut_ == 0; }

void DemoLauncher::OnBallLanded(DemoBall& ball) {
  if (landed_) return;
  landed_ = true;
  // A ball brought back from outside the field may have landed beyond a wall; the limit of 5.2 -
  // 0.13 = 5.07 keeps the gather point where a whole ball fits.
  const float limit = DemoLayout::kFieldHalfWidth - DemoLayout::kBallRadius;
  gatherPoint_ = {engine::Mathf::Clamp(ball.position().x, -limit, limit), DemoLayout::kLaunchY};
}

void DemoLauncher::OnBallHome(DemoBall&) {
  --ballsOut_;
  // While releasing_ is set, a zero count just means that the early balls returned before the next
  // one left, so the volley goes on.
  if (ballsOut_ == 0 && !releasing_) FinishVolley();
}

void DemoLauncher::FinishVolley() {
  // The launch point moves here and not at the first landing, so the count label stays at the old
  // point while balls are still leaving.
  launchPoint_ = gatherPoint_;
  ++volleys_;
  ShowIdle();
}

void DemoLauncher::TraceGuide() {
  const auto first = engine::Physics2D::Raycast(launchPoint_, direction_, DemoLayout::kGuideLength, kGuideMask);
  guideHit_ = static_cast<bool>(first);
  // Without a hit the line runs its full 50 units, and guideHit_ keeps the second line and the
  // marker hidden.
  firstBounce_ = first ? first.point : launchPoint_ + direction_ * DemoLayout::kGuideLength;
  if (guideToBounce) guideToBounce->SetPositions({launchPoint_, firstBounce_});
  if (first && guideAfterBounce) {
    const Vector2 d2 = Reflect(direction_, first.normal).normalized();
    const Vector2 from = first.point + d2 * kRayRestart;
    const auto second = engine::Physics2D::Raycast(from, d2, DemoLayout::kGuideLength, kGuideMask);
    guideAfterBounce->SetPositions({first.point, second ? second.point : from + d2 * DemoLayout::kGuideLength});
  }
  ShowGuide(true);
}

void DemoLauncher::ShowGuide(bool visible) {
  if (guideToBounce) guideToBounce->SetEnabled(visible);
  if (guideAfterBounce) guideAfterBounce->SetEnabled(visible && guideHit_);
  if (bounceMarker) {
    bounceMarker->SetActive(visible && guideHit_);
    bounceMarker->transform().SetPosition({firstBounce_.x, firstBounce_.y, 0});
  }
}

void DemoLauncher::ShowCount(int waiting) {
  if (!countLabel) return;
  // append, not a literal + string: GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
  countLabel->text = std::string("x").append(std::to_string(waiting));
  countLabel->SetEnabled(waiting > 0);
  countLabel->transform().SetPosition({launchPoint_.x, launchPoint_.y - 0.42f, 0});
}
