/*
 * Moves a single reusable coin image through a two-phase flight driven by a coroutine. Attach
 * creates the hidden coin and the component, Fly fixes the three points and starts Flight, and
 * Flight calls StepTowards once or twice a frame until the coin lands. The end1 and end2 flags
 * record which phases are done, and position_ holds the coin's canvas point between frames.
 */
#include "screens/EffectGold.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "screens/CanvasPlace.h"

using engine::Vector3;

namespace {

Vector3 Point(engine::Vector2 p) { return {p.x, p.y, 0}; }

}  // namespace

// Canvas height divided by the camera's full visible height, which is twice its orthographic size:
// 1080 / 10.75 is about 100.5, so the rise of 0.8 comes to about 80 canvas units.
float EffectGold::CanvasPerWorld() {
  return engine::RenderSystem::kCanvasSize.y / (2 * engine::Camera::kDefaultOrthographicSize);
}

EffectGold* EffectGold::Attach(engine::UiText& label, engine::GameObject* landing, engine::Transform& layer,
                               engine::Vector2 coinSize) {
  engine::GameObject* coin = engine::GameObject::Create("FlyGold", &layer);
  coin->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, coinSize);
  auto* image = coin->AddComponent<engine::UiImage>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  auto* flight = label.gameObject().AddComponent<EffectGold>();
  flight->img = image;
  flight->endTransform = landing;
  // img is set only after the component has been added, so the coin is reset here explicitly; a
  // Reset without img does nothing.
  flight->Reset();
  return flight;
}

void EffectGold::OnEnable() { Reset(); }

void EffectGold::Reset() {
  if (!img) return;
  img->gameObject().SetActive(false);
  img->transform().SetLocalRotation(0);
}

void EffectGold::Fly(engine::UiImage* startObject, std::function<void()> close) {
  if (!img || !startObject) return;
  // Stops the old flight before its flags, points and callback are overwritten; the callback of an
  // interrupted flight is dropped.
  StopAllCoroutines();
  end1 = false;
  end2 = false;
  img->sprite = startObject->sprite;
  startPos = Point(CanvasPlace::Centre(startObject->gameObject()));
  Show(startPos);
  endPos1 = startPos + Vector3{0, kRise * CanvasPerWorld(), 0};
  // Both ends are measured once, at the start, so a counter that moves during the flight is not
  // followed. Without a landing object the coin ends at the top of its rise.
  endPos2 = endTransform ? Point(CanvasPlace::Centre(*endTransform)) : endPos1;
  doClose = std::move(close);
  flight_ = StartCoroutine(Flight());
}

// Once per frame: up to the rise's top, then (in the same frame) on to the counter.
engine::Routine EffectGold::Flight() {
  while (!end2) {
    if (!end1) end1 = StepTowards(endPos1);
    if (end1 && StepTowards(endPos2)) {
      end2 = true;
      // The coin is hidden before the callback runs.
      img->gameObject().SetActive(false);
      if (doClose) doClose();
    }
    co_await engine::WaitForFrame{};
  }
}

// The speed is the distance left plus 0.01 world units, five times a second: the coin slows as
// it arrives and still gets there.
bool EffectGold::StepTowards(Vector3 target) {
  if (!img) return true;
  const float left = Vector3::Distance(position_, target);
  // With 100 units left, a frame of 0.02 s and about 100 units per world unit, the step is (100 +
  // 1) * 5 * 0.02 = 10.1. With 0.1 left it is 0.11, which covers the rest, so the coin lands. The
  // margin is what makes it arrive in finitely many frames.
  const float step = (left + 0.01f * CanvasPerWorld()) * 5 * engine::Time::deltaTime();
  // Dividing by left is possible only here, where it is greater than a step that is not negative.
  if (left > step) {
    Show(position_ + (target - position_) * (step / left));
    return false;
  }
  Show(target);
  return true;
}

void EffectGold::Show(Vector3 canvasPoint) {
  position_ = canvasPoint;
  if (auto* rect = img->gameObject().GetComponent<engine::RectTransform>())
    CanvasPlace::MoveTo(*rect, {canvasPoint.x, canvasPoint.y});
  img->gameObject().SetActive(true);
}
