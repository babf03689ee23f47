/*
 * Maps the pointer's horizontal place in the slider's rect to a value from 0 to 1 and shows it
 * through the anchors of fill and handle. A press records where on the handle it landed; press and
 * drag then both go through MoveTo to SetValue, which notifies only when the clamped value
 * differs.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Awake() {
  Selectable::Awake();
  PlaceChildren();
}

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = fill;
  PlaceChildren();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handleRect_ = handle;
  PlaceChildren();
}

void Slider::SetValue(float value) {
  float v = Mathf::Clamp01(value);
  if (v == value_) return;
  SetValueWithoutNotify(v);
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Mathf::Clamp01(value);
  PlaceChildren();
}

float Slider::ValueAtCanvasPoint(Vector2 canvasPoint) const {
  const RectTransform& rt = rectTransform();
  Rect r = rt.rect();
  if (r.width <= 0) return value_;
  // r.x is the left edge: local x 50 in a rect starting at -100 and 200 wide gives 150 / 200 =
  // 0.75.
  return Mathf::Clamp01((rt.CanvasToLocal(canvasPoint).x - r.x) / r.width);
}

float Slider::PointerX(const PointerEventData& e) const {
  Canvas* canvas = rectTransform().canvas();
  Vector2 p = canvas ? canvas->FromPicture(e.canvasPosition) : e.canvasPosition;
  return rectTransform().CanvasToLocal(p).x;
}

void Slider::OnPointerDown(const PointerEventData& e) {
  if (!IsInteractable()) return;
  dragging_ = true;
  grabOffset_ = 0;
  // Grabbing the handle keeps it under the finger instead of jumping its centre there.
  if (RectTransform* handle = handleRect_.get(); handle && handle->gameObject().activeInHierarchy()) {
    Canvas* canvas = rectTransform().canvas();
    Vector2 p = canvas ? canvas->FromPicture(e.canvasPosition) : e.canvasPosition;
    if (handle->ContainsCanvasPoint(p)) {
      Rect hr = handle->rect();
      // Handle and slider have separate local spaces, so the centre passes through canvas units.
      float handleCenter = rectTransform().CanvasToLocal(handle->LocalToCanvas(hr.center())).x;
      // A press at 57 on a handle centred at 50 stores 7, which MoveTo subtracts again.
      grabOffset_ = PointerX(e) - handleCenter;
    }
  }
  MoveTo(e);
  onPointerDown.Invoke(e);
}

void Slider::OnPointerDrag(const PointerEventData& e) {
  if (dragging_ && IsInteractable()) MoveTo(e);
}

void Slider::OnPointerUp(const PointerEventData& e) {
  if (!dragging_) return;
  // Cleared even if the control stopped being interactable during the drag; only the event is held
  // back.
  dragging_ = false;
  if (IsInteractable()) onPointerUp.Invoke(e);
}

void Slider::MoveTo(const PointerEventData& e) {
  Rect r = rectTransform().rect();
  if (r.width <= 0) return;
  SetValue((PointerX(e) - grabOffset_ - r.x) / r.width);
}

void Slider::PlaceChildren() {
  if (RectTransform* fill = fillRect_.get()) {
    // Moving just the horizontal anchors keeps the size deltas, so the fill grows with the value
    // while the handle, with both anchors on it, keeps its width.
    fill->SetAnchors({0, fill->anchorMin().y}, {value_, fill->anchorMax().y});
  }
  if (RectTransform* handle = handleRect_.get()) {
    handle->SetAnchors({value_, handle->anchorMin().y}, {value_, handle->anchorMax().y});
  }
}

}  // namespace engine
