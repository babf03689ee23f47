#pragma once
// PlayController: the guide with its bounce markers, the touch aim, and the ball skin of the
// pictures at the launch point.
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "play/BoardGeometry.h"
#include "play/PlayController.h"
#include "play/PlayLayers.h"
#include "player/GameData.h"

namespace {

constexpr float kLowestAim = -6.3f;  // presses at or below this height do not aim
// The flattest aim, as the slider's ends: a flatter ball would crawl along the floor.
const float kLowestAimSine = 0.1f / std::sqrt(1.01f);

void EnableLine(const engine::Handle<engine::LineRenderer>& line, bool on) {
  if (line) line->SetEnabled(on);
}

void ShowMarker(const engine::Handle<engine::GameObject>& marker, engine::Vector2 at) {
  if (!marker) return;
  marker->transform().SetPosition(at);
  marker->SetActive(true);
}

// The layers a ball bounces off, read from the collision matrix so that the guide meets what
// the balls meet.
int BallSolidsMask() {
  int mask = 0;
  for (int layer = 0; layer < engine::Physics2D::kLayerCount; ++layer)
    if (engine::Physics2D::LayersCollide(PlayLayers::kBall, layer)) mask |= 1 << layer;
  return mask;
}

bool IsFloor(const engine::RaycastHit2D& hit) {
  return hit.collider && hit.collider->gameObject().CompareTag(PlayLayers::kBottomTag);
}

engine::Vector2 PointerWorld() { return engine::Input::ScreenToWorld(engine::Input::mousePosition()); }

}  // namespace

template <class C>
engine::Vector2 PlayController<C>::Reflect(engine::Vector2 v, engine::Vector2 normal) {
  return v - normal * (2 * engine::Vector2::Dot(v, normal));
}

template <class C>
engine::RaycastHit2D PlayController<C>::GuideCast(engine::Vector2 from, engine::Vector2 along) {
  return engine::Physics2D::CircleCast(from, BoardGeometry::kBallRadius, along, kGuideLength, BallSolidsMask());
}

template <class C>
engine::Vector2 PlayController<C>::AimDirection(engine::Vector2 from, engine::Vector2 touch) {
  engine::Vector2 d = (touch - from).normalized();
  if (d == engine::Vector2{}) return {0, 1};
  if (d.y >= kLowestAimSine) return d;
  const float side = d.x < 0 ? -1.f : 1.f;
  return {side * std::sqrt(1 - kLowestAimSine * kLowestAimSine), kLowestAimSine};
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
  direction = AimDirection(posBallFirst, touch);
  TraceGuide();
  down = true;
}

// The guide is the first ball's centre path: each segment is a cast of the ball's own circle,
// ending where the ball would touch, and the floor, where the ball stops, ends the guide.
template <class C>
void PlayController<C>::TraceGuide() {
  const std::array<const engine::Handle<engine::LineRenderer>*, 3> lines{&lineRenderer1, &lineRenderer2,
                                                                         &lineRenderer3};
  const std::array<const engine::Handle<engine::GameObject>*, 3> markers{&ballDim, &ballDim1, &ballDim2};
  const std::array<engine::RaycastHit2D*, 3> hitsOut{&pointDim, &pointDim1, &pointDim2};
  engine::Vector2 from = posBallFirst;
  engine::Vector2 along = direction.normalized();
  size_t drawn = 0;
  for (; drawn < lines.size(); ++drawn) {
    const engine::RaycastHit2D hit = GuideCast(from, along);
    *hitsOut[drawn] = hit;
    EnableLine(*lines[drawn], true);
    if (!hit) {
      endLine = from + along * kGuideLength;
      SetLine(*lines[drawn], from, endLine);
      SetShown(*markers[drawn], false);
      ++drawn;
      break;
    }
    SetLine(*lines[drawn], from, hit.centroid);
    ShowMarker(*markers[drawn], hit.centroid);
    if (IsFloor(hit)) {
      ++drawn;
      break;
    }
    along = Reflect(along, hit.normal);
    from = hit.centroid;
  }
  for (size_t rest = drawn; rest < lines.size(); ++rest) {
    *hitsOut[rest] = {};
    EnableLine(*lines[rest], false);
    SetShown(*markers[rest], false);
  }
}

template <class C>
void PlayController<C>::PointerDrag() {
  if (!down) return;
  direction = AimDirection(posBallFirst, PointerWorld());
  TraceGuide();
}

template <class C>
void PlayController<C>::SetBallShape(const std::string& shape) {
  const engine::Sprite sprite = engine::Sprite::Whole(engine::Resources::LoadTexture("Sprites/" + shape));
  for (auto* picture : {&ballDim, &ballDim1, &ballDim2, &ballImageStart, &ballImageEnd}) {
    if (!*picture) continue;
    if (auto* renderer = (*picture)->template GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
  }
}
