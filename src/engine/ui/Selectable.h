#pragma once
// Base of the UI controls the player operates (Button, Slider): the interactable switch and the
// rule that decides whether the control answers the pointer now. A control that does not answer
// still covers what lies beneath it.
#include "engine/input/PointerHandler.h"

namespace engine {

class RectTransform;

class Selectable : public PointerHandler {
 public:
  bool interactable = true;

  /// Interactable, active and enabled, and inside no canvas group that is not interactable.
  bool IsInteractable() const;

  /// Adds a RectTransform when the object has none, so the control always has a rect.
  void Awake() override;

 protected:
  RectTransform& rectTransform() const;
};

}  // namespace engine
