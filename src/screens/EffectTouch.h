#pragma once
// The fading ripple where the player touches: shown white and at full size, it waits a tenth of a
// second, then grows towards 1.7 times its size while it fades, and hides itself once
// timeDuration seconds have run. A component on the ripple's object, beside its sprite.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class EffectTouch : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  /// The current opacity and scale.
  float colora = 1;
  float scale = 1;
  /// Seconds of growing and fading after the first tenth of a second.
  float timeDuration = 1.f;

  void OnEnable() override;

 private:
  engine::Routine Ripple();
  void Show();
};
