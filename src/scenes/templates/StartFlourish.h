#pragma once
// The start flourish ("Prefab/effectStart"), played over the board when a level or an endless
// game starts: a band of light opens across the board, a ring spreads from its middle and eight
// stars spin outwards and fade, one tweened clip on the skeletal player; EffectStart hides the
// object after two seconds. Registered with the effect templates.
#include "engine/anim/AnimationClip.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class StartFlourish {
 public:
  static constexpr const char* kAnimation = "start";
  static constexpr int kSparks = 8;

  /// The clip: its bones are the children "Sweep", "Ring" and "Spark0".."Spark7".
  static engine::AnimationClip Clip();
  static engine::GameObject* Build(engine::Transform* parent);
};
