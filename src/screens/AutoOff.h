#pragma once
// An object that hides itself a while after it is shown (the speed-up badge). A component on
// the object it hides.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AutoOff : public engine::Component {
 public:
  /// Whether the object hides itself, and after how many game seconds.
  bool offTime = true;
  float timeOff = 1.f;

  void OnEnable() override;
  /// Hides the object at once.
  void Off();

 private:
  engine::Routine HideLater();
};
