#pragma once
// The running tweens behind Tween: eased moves and scales, advanced once per frame after Update
// in game time. Owned by the EngineContext. A tween whose object is destroyed or inactive is
// dropped without its completion callback.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

class TweenRunner {
 public:
  enum class Property { WorldPosition, LocalPosition, LocalScale };

  /// Starts a tween; it replaces a running tween of the same transform and property.
  void Start(Transform& t, Property property, Vector3 target, float seconds, Ease ease, std::function<void()> onDone);
  void Kill(const Transform& t);
  bool IsTweening(const Transform& t) const;
  /// Advances every tween by deltaSeconds of game time.
  void Update(float deltaSeconds);
  static float Evaluate(Ease ease, float t);

 private:
  struct Item {
    Handle<GameObject> target;
    Property property;
    Vector3 from, to;
    float duration, elapsed = 0;
    Ease ease;
    std::function<void()> onDone;
    bool dead = false;
  };
  static Vector3 Read(Transform& t, Property property);
  static void Write(Transform& t, Property property, Vector3 value);
  static bool SameChannel(Property a, Property b);

  std::vector<Item> items_;
  std::vector<Item> added_;  // started while Update runs
  bool updating_ = false;
};

}  // namespace engine
