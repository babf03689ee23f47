#pragma once
// A gentle, endless breathing of a UI element (the glow around the newest level): its visual
// scale swings a few percent about its pivot, in real time, leaving its Transform alone.
#include "engine/core/Component.h"

class HighlightPulse : public engine::Component {
 public:
  float amplitude = 0.06f;
  float periodSeconds = 1.2f;

  void OnEnable() override { phase_ = 0; }
  void Update() override;

 private:
  float phase_ = 0;
};
