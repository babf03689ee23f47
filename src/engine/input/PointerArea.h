#pragma once
// A region that takes pointer presses, drags, releases and leaves and calls what the scene bound
// to them (the play field's aiming handlers). Outside a canvas it is a world area: a rect in the
// object's local space (moved, turned and scaled with it), or else the shapes of the object's own
// colliders. Inside a canvas it covers its RectTransform. Attached by scene builders.
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/UiEvent.h"
#include "engine/input/PointerHandler.h"

namespace engine {

class PointerArea : public PointerHandler {
 public:
  UiEvent<const PointerEventData&> onPress;
  /// The pointer that went down here moved, wherever it is now.
  UiEvent<const PointerEventData&> onDrag;
  /// The pointer that went down here was released, wherever it is now.
  UiEvent<const PointerEventData&> onRelease;
  /// The pointer left the area (or the window) while over it.
  UiEvent<const PointerEventData&> onLeave;
  UiEvent<const PointerEventData&> onEnter;

  /// World areas: the rect in local units; without one, the shapes of the object's own colliders.
  std::optional<Rect> localRect;
  /// World areas: overlapping areas go to the highest priority (then to the newest).
  int priority = 0;

  void OnPointerDown(const PointerEventData& e) override { onPress.Invoke(e); }
  void OnPointerDrag(const PointerEventData& e) override { onDrag.Invoke(e); }
  void OnPointerUp(const PointerEventData& e) override { onRelease.Invoke(e); }
  void OnPointerEnter(const PointerEventData& e) override { onEnter.Invoke(e); }
  void OnPointerExit(const PointerEventData& e) override { onLeave.Invoke(e); }

  bool HitsWorldPoint(Vector2 world) const override;
  int worldPriority() const override { return priority; }
};

}  // namespace engine
