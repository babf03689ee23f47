#pragma once
// Move and scale a transform over a time, eased, driven by the engine's frame loop in game time.
// A tween whose object is destroyed or deactivated just stops.
#include <functional>

#include "engine/core/Math.h"

namespace engine {

class Transform;

enum class Ease { Linear, OutQuad, InOutQuad, OutBack };

class Tween {
 public:
  /// World-space move to target over seconds; onDone runs once when it arrives.
  static void MoveTo(Transform& t, Vector3 target, float seconds, Ease ease = Ease::OutQuad,
                     std::function<void()> onDone = {});
  static void LocalMoveTo(Transform& t, Vector3 target, float seconds, Ease ease = Ease::OutQuad,
                          std::function<void()> onDone = {});
  static void ScaleTo(Transform& t, Vector3 target, float seconds, Ease ease = Ease::OutQuad,
                      std::function<void()> onDone = {});
  /// Stops every tween on this transform.
  static void Kill(Transform& t);
  static bool IsTweening(const Transform& t);
};

}  // namespace engine
