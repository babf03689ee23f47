#pragma once
// A vertical scroll view. Its own element is the viewport (give it a RectMask to clip what it
// lists); its content is a child stretched across the viewport's width and pinned at its top,
// as tall as what it lists. A drag (also one that starts on a button inside), the mouse wheel and
// SetScrollPosition move the content; after a drag it coasts and slows down. The position is
// always clamped between the top (0) and the bottom (maxScroll), with no overshoot. It runs in
// unscaled time, so it also scrolls while the game is paused.
#include "engine/core/Handle.h"
#include "engine/core/UiEvent.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public PointerHandler {
 public:
  /// Canvas units one wheel notch scrolls.
  float wheelStep = 160;
  /// Share of the coasting speed that is left after one second.
  float decelerationRate = 0.135f;
  /// Whether the content coasts after a drag.
  bool inertia = true;
  /// Every change of scrollPosition, with the new value.
  UiEvent<float> onValueChanged;

  /// Pins content at the viewport's top and stretches it across (its height is kept).
  void SetContent(RectTransform* content);
  RectTransform* content() const { return content_.get(); }
  /// Canvas units scrolled down from the top: 0 shows the content's top, maxScroll() its bottom.
  float scrollPosition() const { return position_; }
  /// The content's height less the viewport's, or 0 when the content fits.
  float maxScroll() const;
  float viewportHeight() const;
  /// Moves to position (clamped) at once and stops coasting.
  void SetScrollPosition(float position);
  /// Canvas units per second, positive scrolling down.
  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity_ = 0; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  bool OnScroll(const PointerEventData& e) override;
  bool TakesDragFromChildren() const override { return true; }

 private:
  /// Clamps, places the content and reports a change; false when it met an end.
  bool MoveTo(float position);
  /// Picture canvas pixels per canvas unit of the view's canvas.
  float PixelsPerUnit() const;

  Handle<RectTransform> content_;
  float position_ = 0;
  float velocity_ = 0;
  bool dragging_ = false;
  float dragStartPosition_ = 0;
  float dragStartPointer_ = 0;
  float lastFramePosition_ = 0;
};

}  // namespace engine
