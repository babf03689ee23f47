#pragma once
// A wall of the play field: flashes when a ball touches it. On the wall object (whose solid
// collider the balls bounce off), made by the level scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class WallControl : public engine::Component {
 public:
  /// The wall's bright line; its "wallFlicker" lights it up and lets it fade back.
  engine::Handle<engine::SpriteRenderer> anim;

  /// Keeps the line's own colour to fade back to.
  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void Update() override;

  static constexpr float kFlashSeconds = 0.25f;

 private:
  float flash_ = 0;  // seconds of flash left
  engine::Color rest_ = engine::Color::white();
};
