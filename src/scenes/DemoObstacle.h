#pragma once
// A wall or a static shape of the demo field. Counts the balls that hit it; a shape pulses and
// shows its count, a wall flashes. Sits on the object with the collider; the picture is a child
// so that the pulse never resizes the collider. Made by the demo scene's builder.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class DemoObstacle : public engine::Component {
 public:
  enum class Kind { Wall, Shape };

  Kind kind = Kind::Shape;
  engine::Handle<engine::SpriteRenderer> art;
  engine::Handle<engine::TextMesh> label;  // shapes only: the hit count
  engine::Color baseColor = engine::Color::white();

  int hits() const { return hits_; }

  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void Update() override;

 private:
  void ShowHits();
  int hits_ = 0;
  float glow_ = 0;  // 1 right after a hit, fading to 0
};
