/*
 * Tracks a press from the pointer callbacks and lets Update ease the scale towards the held or
 * released size, while the click itself comes through a separate callback.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  held_ = true;
  over_ = true;
}

void Button::OnPointerUp(const PointerEventData&) { held_ = false; }

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::OnPointerEnter(const PointerEventData&) { over_ = true; }

void Button::OnPointerExit(const PointerEventData&) { over_ = false; }

void Button::Update() {
  RectTransform& rt = rectTransform();
  float target = isPressed() && IsInteractable() ? kPressedScale : 1.f;
  // Covers the full 0.05 change in kPressSeconds: a frame of 0.03 s moves the scale by 0.025.
  float step = (1 - kPressedScale) * Time::unscaledDeltaTime() / kPressSeconds;
  rt.SetPressScale(Mathf::MoveTowards(rt.pressScale(), target, step));
}

void Button::OnDisable() {
  // Resets at once, since the easing in Update would need further frames.
  held_ = over_ = false;
  rectTransform().SetPressScale(1);
}

}  // namespace engine
