#pragma once
// A wall of the play field: flashes when a ball touches it. On the wall object (whose solid
// collider the balls bounce off), made by the level scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class WallControl : public engine::Component {
 public:
  /// The wall's bright line; "wallFlicker" lights it up and lets it fade back.
  engine::Handle<engine::SpriteRenderer> anim;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void Update() override;

  static constexpr float kFlashSeconds = 0.25f;

 private:
  /// Plays the named state; the wall knows only "wallFlicker".
  void Play(const char* state);
  float flash_ = 0;  // seconds of flash left
};
