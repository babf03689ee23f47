#pragma once
// A horizontal UI slider with a value from 0 (left end) to 1 (right end). Pressing it moves the
// value to the pointer (or grabs the handle where it was touched), dragging moves it, and the
// events report press, every change and release. The slider places its fill (stretched from the
// left end to the value) and its handle (centred on the value) through their anchors.
#include "engine/core/Handle.h"
#include "engine/core/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
 public:
  /// After the value moved to the pointer on a press.
  UiEvent<const PointerEventData&> onPointerDown;
  /// Every change of the value, by the pointer or by SetValue.
  UiEvent<float> onValueChanged;
  /// The pointer that pressed the slider was released, wherever it is.
  UiEvent<const PointerEventData&> onPointerUp;

  /// The child stretched from the left end to the value (nullptr: none).
  void SetFillRect(RectTransform* fill);
  /// The child centred on the value (nullptr: none); pressing on it grabs it.
  void SetHandleRect(RectTransform* handle);
  RectTransform* fillRect() const { return fillRect_.get(); }
  RectTransform* handleRect() const { return handleRect_.get(); }

  float value() const { return value_; }
  /// Clamps to 0..1 and runs onValueChanged when the value changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value under a point in canvas units of the slider's canvas.
  float ValueAtCanvasPoint(Vector2 canvasPoint) const;

  void Awake() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 private:
  void MoveTo(const PointerEventData& e);
  float PointerX(const PointerEventData& e) const;
  void PlaceChildren();

  Handle<RectTransform> fillRect_;
  Handle<RectTransform> handleRect_;
  float value_ = 0;
  bool dragging_ = false;
  float grabOffset_ = 0;  // local x from the handle's centre to where it was grabbed
};

}  // namespace engine
