/*
 * Advances a phase counted in cycles and turns it into a sine scale.
 */
#include "screens/HighlightPulse.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void HighlightPulse::Update() {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect || periodSeconds <= 0) return;
  // At a period of 1.2 s, 0.3 s add 0.25 to the phase, a quarter turn.
  phase_ = std::fmod(phase_ + engine::Time::unscaledDeltaTime() / periodSeconds, 1.f);
  rect->SetPressScale(1 + amplitude * std::sin(2 * engine::Mathf::PI * phase_));
}
