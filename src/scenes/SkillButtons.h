#pragma once
// The booster controls of a play scene: builds the recall and undo buttons into the group shown
// during a volley, and binds the three booster buttons, the recall, the undo and the extra-balls
// offer to the mode controller's operations. Scene data, used by the scene builders; stateless.
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SkillButtons {
 public:
  /// "ButtonBallComeBack" and "ButtonUnDo" (with its price) at the left of the volley's group.
  static void BuildVolleyButtons(engine::Transform* comeBackGroup);
  /// "ButtonPlayAdAddedBall" ("+30" for a rewarded ad) at the right of the boosters, pressable
  /// while the ad is ready (the endless scene's offer, open between turns).
  static void BuildAdButton(engine::Transform* shootGroup);
  /// Binds "ButtonBomb", "ButtonMultiple" and "ButtonLandmine" of shootGroup (and its
  /// "ButtonPlayAdAddedBall" when it has one), the volley buttons of comeBackGroup, and (when given)
  /// a click on adOffer to the extra-balls ad. C is GameControll or GameEndless.
  template <class C>
  static void Bind(C& controller, engine::GameObject* shootGroup, engine::GameObject* comeBackGroup,
                   engine::GameObject* adOffer);
};
