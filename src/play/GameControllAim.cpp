// GameControll: aiming and the launch. Touch-and-drag on the play area and the slider, the guide
// with its bounce markers, and the ball skin of the pictures at the launch point.
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "play/BallControll.h"
#include "play/GameControll.h"
#include "progress/AchieveType.h"

using engine::GameObject;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Vector2;

namespace {

constexpr float kGuideLength = 50.f;
constexpr int kGuideMask = 65536;     // layer 16: the guide's surfaces
constexpr float kLowestAim = -6.3f;   // presses at or below this height do not aim
constexpr float kLowestThirdBounce = -6.32f;

Vector2 Reflect(Vector2 v, Vector2 normal) { return v - normal * (2 * Vector2::Dot(v, normal)); }

RaycastHit2D GuideRay(Vector2 from, Vector2 along) { return Physics2D::Raycast(from, along, kGuideLength, kGuideMask); }

void SetLine(const engine::Handle<engine::LineRenderer>& line, Vector2 from, Vector2 to) {
  if (!line) return;
  line->SetPositionCount(2);
  line->SetPosition(0, from);
  line->SetPosition(1, to);
}

void EnableLine(const engine::Handle<engine::LineRenderer>& line, bool on) {
  if (line) line->SetEnabled(on);
}

void ShowMarker(const engine::Handle<GameObject>& marker, Vector2 at) {
  if (!marker) return;
  marker->transform().SetPosition(at);
  marker->SetActive(true);
}

Vector2 PointerWorld() { return engine::Input::ScreenToWorld(engine::Input::mousePosition()); }

}  // namespace

// ---- The guide ----

void GameControll::EnableGuide(bool on) {
  EnableLine(lineRenderer1, on);
  EnableLine(lineRenderer2, on);
  EnableLine(lineRenderer3, on);
}

void GameControll::HideMarkers() {
  SetShown(ballDim, false);
  SetShown(ballDim1, false);
  SetShown(ballDim2, false);
}

void GameControll::TraceGuide(bool dragging) {
  pointDim = GuideRay(posBallFirst, direction);
  EnableLine(lineRenderer1, true);
  if (lineRenderer1) {
    lineRenderer1->SetPositionCount(2);
    lineRenderer1->SetPosition(0, posBallFirst);
  }
  if (!pointDim) {
    endLine = posBallFirst + direction * kGuideLength;
    if (lineRenderer1) lineRenderer1->SetPosition(1, endLine);
    return;
  }
  const Vector2 first = pointDim.point;
  ShowMarker(ballDim, first);
  if (lineRenderer1) lineRenderer1->SetPosition(1, first);
  const Vector2 d2 = Reflect(first - posBallFirst, pointDim.normal).normalized();
  pointDim1 = GuideRay(first + d2, d2);
  if (!pointDim1) {
    EnableLine(lineRenderer2, false);
    SetShown(ballDim1, false);
    EnableLine(lineRenderer3, false);
    SetShown(ballDim2, false);
    return;
  }
  const Vector2 second = pointDim1.point;
  ShowMarker(ballDim1, second);
  EnableLine(lineRenderer2, true);
  SetLine(lineRenderer2, first, second);
  const Vector2 d3 = Reflect(second - first, pointDim1.normal).normalized();
  pointDim2 = GuideRay(second + d3, d3);
  if (pointDim2 && (!dragging || second.y > kLowestThirdBounce)) {
    ShowMarker(ballDim2, pointDim2.point);
    EnableLine(lineRenderer3, true);
    SetLine(lineRenderer3, second, pointDim2.point);
  } else {
    EnableLine(lineRenderer3, false);
    SetShown(ballDim2, false);
  }
}

void GameControll::TraceSliderGuide() {
  pointDim = GuideRay(posBallFirst, direction);
  if (lineRenderer1) {
    lineRenderer1->SetPositionCount(2);
    lineRenderer1->SetPosition(0, posBallFirst);
  }
  if (pointDim) {
    const Vector2 hit = pointDim.point;
    if (lineRenderer1) lineRenderer1->SetPosition(1, hit);
    const Vector2 r = Reflect(hit - posBallFirst, pointDim.normal).normalized();
    SetLine(lineRenderer2, hit, hit + r);
    if (ballDim) ballDim->transform().SetPosition(hit);
  } else {
    endLine = posBallFirst + direction * kGuideLength;
    if (lineRenderer1) lineRenderer1->SetPosition(1, endLine);
  }
}

Vector2 GameControll::SliderDirection(float v) { return {2 * v - 1, (36 * v - 36 * v * v + 1) / 10}; }

// ---- Touch aiming ----

void GameControll::PointerDown() {
  if (!endTurn) return;
  const int type = GameData::instance ? GameData::instance->GetAimAssistType() : 0;
  if (type >= 0 && type < static_cast<int>(materialAimAssist.size()))
    for (auto* line : {&lineRenderer1, &lineRenderer2, &lineRenderer3})
      if (*line) (*line)->material = materialAimAssist[type];
  isSkill = false;
  SetShown(tutorial, false);
  const Vector2 touch = PointerWorld();
  if (touch.y > kLowestAim) {
    direction = (touch - posBallFirst).normalized();
    TraceGuide(false);
    down = true;
  }
  ShowBallAtLaunch();
  baseScore = BrickIncrement();
  RefreshMissionBtn();
}

void GameControll::PointerDrag() {
  if (!down) return;
  const Vector2 touch = PointerWorld();
  if (pointDim.point.y > kLowestAim) {
    direction = (touch - posBallFirst).normalized();
    TraceGuide(true);
  } else {
    pointDim = Physics2D::Raycast(posBallFirst, (touch - posBallFirst).normalized(), kGuideLength, layerWall);
  }
}

void GameControll::PointerUp() {
  if (!down) return;
  if (GameData::instance) {
    if (GameData::instance->GetAimAssistType() > 0) GameData::instance->DecAimAssist();
    GameData::instance->AchieveComplete(AchieveType::ShootNum, 1);
  }
  EnableGuide(false);
  endTurn = false;
  down = false;
  SetShown(groupBallComeBack, true);
  SetShown(groupFirstFire, false);
  SetShown(groupShootBall, false);
  if (txtSllBallStart) txtSllBallStart->gameObject().SetActive(false);
  SetShown(dangreous, false);
  if (instane) SetText(instane->txtDuplicate, "x1.0");
  StartCoroutine(Duplicated());
  posSpawnBall = posBallFirst;
  totalBallNow = VolleySize();
  previousTime = engine::Time::time();
  HideMarkers();
  ballEnd = false;
  ballShooted = 0;
  BallControll::ballEnd = 0;
  BallControll::ballEndShow = 0;
  shotBall = true;
  StartCoroutine(ShootBall());
  RefreshMissionBtn();
}

void GameControll::PointerExit() {
  down = false;
  HideMarkers();
  EnableGuide(false);
}

// ---- Slider aiming ----

void GameControll::OnPointerDown() {
  if (!endTurn) return;
  SetShown(tutorial, false);
  EnableGuide(true);
  direction = SliderDirection(slider ? slider->value() : 0.5f);
  TraceSliderGuide();
  if (pointDim) SetShown(ballDim, true);
  shootBySlider = true;
  ShowBallAtLaunch();
  baseScore = BrickIncrement();
  if (phyMaterial) phyMaterial->SetBounciness(1);
  RefreshMissionBtn();
}

void GameControll::ShootBallBySlider() {
  if (!shootBySlider) return;
  EnableLine(lineRenderer1, true);
  direction = SliderDirection(slider ? slider->value() : 0.5f);
  TraceSliderGuide();
}

void GameControll::OnPointerUp() {
  if (!shootBySlider) return;
  BallControll::ballEnd = 0;
  BallControll::ballEndShow = 0;
  EnableGuide(false);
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
  totalBallNow = VolleySize();
  previousTime = engine::Time::time();
  HideMarkers();
  StartCoroutine(ShootBall());
  RefreshMissionBtn();
}

// ---- Ball skin ----

void GameControll::SetBallShape(const std::string& shape) {
  const engine::Sprite sprite = engine::Sprite::Whole(engine::Resources::LoadTexture("Sprites/" + shape));
  for (auto* picture : {&ballDim, &ballDim1, &ballDim2, &ballImageStart, &ballImageEnd}) {
    if (!*picture) continue;
    if (auto* renderer = (*picture)->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
  }
}
