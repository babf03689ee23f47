/*
 * Scrolls a content element by drag, wheel and coasting, with MoveTo clamping and placing each new
 * position. A drag is measured from the position and pointer saved at the press, while Update
 * samples the movement into velocity_ and spends it after the release. Pointer positions are
 * divided by the canvas scale to get canvas units.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Below this speed (canvas units per second) coasting stops.
constexpr float kRestSpeed = 1;
}  // namespace

void ScrollRect::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void ScrollRect::SetContent(RectTransform* content) {
  content_ = content;
  if (!content) return;
  // Read before Set replaces it; with both vertical anchors at the top, the size delta is the
  // whole height.
  const float height = content->sizeDelta().y;
  content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height});
  // Zeroed first, so MoveTo sees no change and new content raises no event.
  position_ = 0;
  MoveTo(0);
}

float ScrollRect::viewportHeight() const {
  const RectTransform* viewport = gameObject().GetComponent<RectTransform>();
  return viewport ? viewport->size().y : 0;
}

float ScrollRect::maxScroll() const {
  if (!content_) return 0;
  return std::max(0.f, content_->size().y - viewportHeight());
}

void ScrollRect::SetScrollPosition(float position) {
  velocity_ = 0;
  MoveTo(position);
}

bool ScrollRect::MoveTo(float position) {
  const float clamped = std::clamp(position, 0.f, maxScroll());
  const bool changed = clamped != position_;
  position_ = clamped;
  // Placed before the event, so listeners find the content already moved. With the pivot at the
  // top, a positive y lifts it and shows what lies lower.
  if (content_) content_->SetAnchoredPosition({0, position_});
  if (changed) onValueChanged.Invoke(position_);
  return clamped == position;
}

float ScrollRect::PixelsPerUnit() const {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  return canvas ? canvas->pixelsPerUnit() : 1;
}

void ScrollRect::OnPointerDown(const PointerEventData& e) {
  dragging_ = true;
  velocity_ = 0;
  dragStartPosition_ = position_;
  dragStartPointer_ = e.canvasPosition.y / PixelsPerUnit();
  lastFramePosition_ = position_;
}

void ScrollRect::OnPointerDrag(const PointerEventData& e) {
  if (!dragging_) return;
  // The content follows the finger: moving it up scrolls down.
  MoveTo(dragStartPosition_ + e.canvasPosition.y / PixelsPerUnit() - dragStartPointer_);
}

void ScrollRect::OnPointerUp(const PointerEventData&) {
  dragging_ = false;
  if (!inertia) velocity_ = 0;
}

bool ScrollRect::OnScroll(const PointerEventData& e) {
  if (maxScroll() <= 0) return false;
  velocity_ = 0;
  MoveTo(position_ - e.scrollDelta * wheelStep);
  return true;
}

void ScrollRect::Update() {
  const float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  if (dragging_) {
    // The speed of the finger, smoothed over a few frames, is what the content coasts with.
    const float frameSpeed = (position_ - lastFramePosition_) / dt;
    // At dt 0.02 the blend is 0.2, so a jump from 0 to 500 gives 100; from 0.1 s on, the new speed
    // is taken whole.
    velocity_ = velocity_ + (frameSpeed - velocity_) * std::min(1.f, dt * 10);
    lastFramePosition_ = position_;
    return;
  }
  if (velocity_ == 0) return;
  // Raising the rate to dt makes the slowdown independent of the frame rate: two half seconds
  // leave the same share as one whole.
  velocity_ *= std::pow(decelerationRate, dt);
  if (std::fabs(velocity_) < kRestSpeed || !MoveTo(position_ + velocity_ * dt)) velocity_ = 0;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

}  // namespace engine
