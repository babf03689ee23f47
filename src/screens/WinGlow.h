#pragma once
// The glow of rays behind the stars of a won level: turns slowly and breathes while its object is
// shown. A component on the result panel's glow image; the panel shows it on a win only.
#include "engine/core/Component.h"

class WinGlow : public engine::Component {
 public:
  /// Degrees per second, and the breathing's depth (share of the size) and period (seconds).
  float turnSpeed = -24;
  float pulse = 0.06f;
  float period = 1.6f;

  void OnEnable() override;
  void Update() override;

 private:
  float elapsed_ = 0;
};
