/*
 * Update slides the box toward target and MoveBack returns it to posStart. Both write the same
 * position, so leaving_ decides which one may, and it also keeps a second Move from starting a
 * second coroutine.
 */
#include "screens/PanelSettingMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

engine::Vector3 Toward(engine::Vector3 from, engine::Vector3 to, float maxStep) {
  // MoveTowards stops on the goal instead of passing it, so MoveBack can compare floats exactly.
  return {engine::Mathf::MoveTowards(from.x, to.x, maxStep), engine::Mathf::MoveTowards(from.y, to.y, maxStep),
          from.z};
}

}  // namespace

void PanelSettingMove::OnEnable() {
  leaving_ = false;
  posStart = transform().localPosition();
  // A start at x 200 gives a target of -300, reached in 0.625 s.
  target = {posStart.x - kDistance, posStart.y, posStart.z};
}

void PanelSettingMove::Update() {
  if (leaving_) return;
  transform().SetLocalPosition(Toward(transform().localPosition(), target, kSpeed * engine::Time::deltaTime()));
}

void PanelSettingMove::Move() {
  if (leaving_) return;
  leaving_ = true;
  StartCoroutine(MoveBack());
}

engine::Routine PanelSettingMove::MoveBack() {
  while (transform().localPosition().x != posStart.x || transform().localPosition().y != posStart.y) {
    transform().SetLocalPosition(Toward(transform().localPosition(), posStart, kSpeed * engine::Time::deltaTime()));
    co_await engine::WaitForFrame{};
  }
  if (panelSetting) panelSetting->SetActive(false);
}
