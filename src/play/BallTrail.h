#pragma once
// The short fading streak behind a flying ball: a picture on a child of the ball, turned along the
// ball's velocity and stretched with its speed; hidden while the ball rests or rolls home. Made by
// the ball template; runs every frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class BallTrail : public engine::Component {
 public:
  engine::Handle<engine::Rigidbody2D> body;
  engine::Handle<engine::SpriteRenderer> streak;
  /// The streak covers the way the ball travels in this many seconds.
  float seconds = 0.035f;
  /// The longest streak, in world units, however fast the ball flies.
  float maxLength = 1.2f;

  void Update() override;
};
