#pragma once
// The one-shot start flourish: when shown it plays its animation once on the skeletal player and
// hides itself two seconds later, whether or not the animation has ended. A component on the
// flourish's object (taken from its pool when a level or an endless game starts).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

class EffectStart : public engine::Component {
 public:
  static constexpr float kShowSeconds = 2.f;

  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
  /// The animation's name.
  std::string anim;

  void OnEnable() override;

 private:
  engine::Routine HideLater();
};
