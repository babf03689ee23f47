#pragma once
// A pressable UI control: a press and a release over it run onClick (in the order the listeners
// were added); a release elsewhere does not. While held it shrinks to 95 % about its pivot and
// springs back on release, in real time so that it also animates while the game is paused.
#include "engine/core/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  static constexpr float kPressedScale = 0.95f;
  /// Seconds to shrink to kPressedScale or to spring back.
  static constexpr float kPressSeconds = 0.06f;

  UiEvent<> onClick;

  /// Runs onClick as a click does, if the button is interactable; false (nothing run) otherwise.
  /// For the headless driver's "click".
  bool Click();
  /// Held down by a pointer that is still over it.
  bool isPressed() const { return held_ && over_; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void Update() override;
  void OnDisable() override;

 private:
  bool held_ = false;
  bool over_ = false;
};

}  // namespace engine
