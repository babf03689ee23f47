#pragma once
// PlayController: the guide with its bounce markers, the touch aim, and the ball skin of the
// pictures at the launch point.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "play/PlayController.h"
#include "player/GameData.h"

namespace {

constexpr int kGuideMask = 65536;    // layer 16: the guide's surfaces
constexpr float kLowestAim = -6.3f;  // presses at or below this height do not aim
constexpr float kLowestThirdBounce = -6.32f;

void EnableLine(const engine::Handle<engine::LineRenderer>& line, bool on) {
  if (line) line->SetEnabled(on);
}

void ShowMarker(const engine::Handle<engine::GameObject>& marker, engine::Vector2 at) {
  if (!marker) return;
  marker->transform().SetPosition(at);
  marker->SetActive(true);
}

engine::Vector2 PointerWorld() { return engine::Input::ScreenToWorld(engine::Input::mousePosition()); }

}  // namespace

template <class C>
engine::Vector2 PlayController<C>::Reflect(engine::Vector2 v, engine::Vector2 normal) {
  return v - normal * (2 * engine::Vector2::Dot(v, normal));
}

template <class C>
engine::RaycastHit2D PlayController<C>::GuideRay(engine::Vector2 from, engine::Vector2 along) {
  return engine::Physics2D::Raycast(from, along, kGuideLength, kGuideMask);
}

template <class C>
void PlayController<C>::SetLine(const engine::Handle<engine::LineRenderer>& line, engine::Vector2 from,
                                engine::Vector2 to) {
  if (!line) return;
  line->SetPositionCount(2);
  line->SetPosition(0, from);
  line->SetPosition(1, to);
}

template <class C>
void PlayController<C>::EnableGuide(bool on) {
  EnableLine(lineRenderer1, on);
  EnableLine(lineRenderer2, on);
  EnableLine(lineRenderer3, on);
}

template <class C>
void PlayController<C>::HideMarkers() {
  SetShown(ballDim, false);
  SetShown(ballDim1, false);
  SetShown(ballDim2, false);
}

template <class C>
void PlayController<C>::ApplyGuideMaterial() {
  const int type = GameData::instance ? GameData::instance->GetAimAssistType() : 0;
  if (type >= 0 && type < static_cast<int>(materialAimAssist.size()))
    for (auto* line : {&lineRenderer1, &lineRenderer2, &lineRenderer3})
      if (*line) (*line)->material = materialAimAssist[type];
}

template <class C>
void PlayController<C>::AimAtPointer() {
  const engine::Vector2 touch = PointerWorld();
  if (touch.y <= kLowestAim) return;
  direction = (touch - posBallFirst).normalized();
  TraceGuide(false);
  down = true;
}

template <class C>
void PlayController<C>::TraceGuide(bool dragging) {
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
  const engine::Vector2 first = pointDim.point;
  ShowMarker(ballDim, first);
  if (lineRenderer1) lineRenderer1->SetPosition(1, first);
  const engine::Vector2 d2 = Reflect(first - posBallFirst, pointDim.normal).normalized();
  pointDim1 = GuideRay(first + d2, d2);
  if (!pointDim1) {
    EnableLine(lineRenderer2, false);
    SetShown(ballDim1, false);
    EnableLine(lineRenderer3, false);
    SetShown(ballDim2, false);
    return;
  }
  const engine::Vector2 second = pointDim1.point;
  ShowMarker(ballDim1, second);
  EnableLine(lineRenderer2, true);
  SetLine(lineRenderer2, first, second);
  const engine::Vector2 d3 = Reflect(second - first, pointDim1.normal).normalized();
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

template <class C>
void PlayController<C>::PointerDrag() {
  if (!down) return;
  const engine::Vector2 touch = PointerWorld();
  if (pointDim.point.y > kLowestAim) {
    direction = (touch - posBallFirst).normalized();
    TraceGuide(true);
  } else {
    pointDim = engine::Physics2D::Raycast(posBallFirst, (touch - posBallFirst).normalized(), kGuideLength, layerWall);
  }
}

template <class C>
void PlayController<C>::PointerExit() {
  ReleaseHold();
  down = false;
  HideMarkers();
  EnableGuide(false);
}

template <class C>
void PlayController<C>::SetBallShape(const std::string& shape) {
  const engine::Sprite sprite = engine::Sprite::Whole(engine::Resources::LoadTexture("Sprites/" + shape));
  for (auto* picture : {&ballDim, &ballDim1, &ballDim2, &ballImageStart, &ballImageEnd}) {
    if (!*picture) continue;
    if (auto* renderer = (*picture)->template GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
  }
}
