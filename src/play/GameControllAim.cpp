// GameControll: aiming and the launch. Touch-and-drag on the play area and the slider, the guide
// with its bounce markers, and the ball skin of the pictures at the launch point.
#include "config/AchieveType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "play/BallControll.h"
#include "play/GameControll.h"
#include "play/PlayCore.h"
#include "player/GameData.h"

using Core = PlayCore<GameControll>;
using engine::Vector2;

namespace {

// How far the slider guide runs when its ray hits nothing. It multiplies a direction that is not
// normalised, so the drawn length varies a little with the angle.
constexpr float kGuideLength = 50.f;

}  // namespace

// ---- The guide (the touch guide is the rules both modes share) ----

void GameControll::EnableGuide(bool on) { Core::EnableGuide(*this, on); }

void GameControll::HideMarkers() { Core::HideMarkers(*this); }

void GameControll::TraceGuide(bool dragging) { Core::TraceGuide(*this, dragging); }

// Draws the path in two parts: from the launch point to the first hit, then one unit along the
// reflected direction. Without a hit only the first line is set, to a point far along the aim.
void GameControll::TraceSliderGuide() {
  pointDim = Core::GuideRay(posBallFirst, direction);
  if (lineRenderer1) {
    lineRenderer1->SetPositionCount(2);
    lineRenderer1->SetPosition(0, posBallFirst);
  }
  if (pointDim) {
    const Vector2 hit = pointDim.point;
    if (lineRenderer1) lineRenderer1->SetPosition(1, hit);
    const Vector2 r = Core::Reflect(hit - posBallFirst, pointDim.normal).normalized();
    Core::SetLine(lineRenderer2, hit, hit + r);
    if (ballDim) ballDim->transform().SetPosition(hit);
  } else {
    endLine = posBallFirst + direction * kGuideLength;
    if (lineRenderer1) lineRenderer1->SetPosition(1, endLine);
  }
}

// At v = 0.5 this is (0, 1), straight up; at 0 and 1 it is (-1, 0.1) and (1, 0.1). The y part
// never falls below 0.1 within that range, so no shot is level or points down.
Vector2 GameControll::SliderDirection(float v) { return {2 * v - 1, (36 * v - 36 * v * v + 1) / 10}; }

// ---- Touch aiming ----

void GameControll::PointerDown() {
  if (!endTurn) return;
  Core::ApplyGuideMaterial(*this);
  isSkill = false;
  SetShown(tutorial, false);
  Core::AimAtPointer(*this);
  ShowBallAtLaunch();
  baseScore = BrickIncrement();
  RefreshMissionBtn();
}

void GameControll::PointerDrag() { Core::PointerDrag(*this); }

void GameControll::PointerUp() {
  // A release counts only while an aim is held, so a stray one neither launches nor uses up an aim
  // assist.
  if (!down) return;
  if (GameData::instance) {
    // Taken off per launch, and only above zero, so the count is not driven negative here.
    if (GameData::instance->GetAimAssistType() > 0) GameData::instance->DecAimAssist();
    GameData::instance->AchieveComplete(AchieveType::ShootNum, 1);
  }
  SetShown(groupFirstFire, false);
  Core::Launch(*this);
  RefreshMissionBtn();
}

void GameControll::PointerExit() { Core::PointerExit(*this); }

// ---- Slider aiming ----

void GameControll::OnPointerDown() {
  if (!endTurn) return;
  SetShown(tutorial, false);
  EnableGuide(true);
  direction = SliderDirection(slider ? slider->value() : 0.5f);
  TraceSliderGuide();
  // The marker is placed only when the ray hits something, so it is shown only then.
  if (pointDim) SetShown(ballDim, true);
  // Lets the move and release handlers act; a press refused during a turn leaves it false and they
  // ignore the rest of the gesture.
  shootBySlider = true;
  ShowBallAtLaunch();
  baseScore = BrickIncrement();
  if (phyMaterial) phyMaterial->SetBounciness(1);
  RefreshMissionBtn();
}

void GameControll::ShootBallBySlider() {
  if (!shootBySlider) return;
  if (lineRenderer1) lineRenderer1->SetEnabled(true);
  direction = SliderDirection(slider ? slider->value() : 0.5f);
  TraceSliderGuide();
}

void GameControll::OnPointerUp() {
  if (!shootBySlider) return;
  // The returned-ball counters and the flags below are reset before ShootBall starts, so the new
  // volley does not begin with the last one's state.
  BallControll::ballEnd = 0;
  BallControll::ballEndShow = 0;
  EnableGuide(false);
  // Locks both ways of aiming until the turn is over.
  endTurn = false;
  shootBySlider = false;
  SetShown(groupBallComeBack, true);
  SetShown(groupFirstFire, false);
  SetShown(groupShootBall, false);
  if (txtSllBallStart) txtSllBallStart->gameObject().SetActive(false);
  SetShown(dangreous, false);
  StartCoroutine(Duplicated());
  ballShooted = 0;
  ballEnd = false;
  shotBall = true;
  posSpawnBall = posBallFirst;
  // Taken after the launch is certain and before ShootBall starts.
  totalBallNow = VolleySize();
  previousTime = engine::Time::time();
  HideMarkers();
  StartCoroutine(ShootBall());
  RefreshMissionBtn();
}

// ---- Ball skin ----

void GameControll::SetBallShape(const std::string& shape) { Core::SetBallShape(*this, shape); }
