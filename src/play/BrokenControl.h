#pragma once
// The break effect of a brick: fragments in the brick's colour and the score popup, which rises
// and fades; hides itself after a second. A pooled object placed by the breaking brick.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class BrokenControl : public engine::Component {
 public:
  /// The child that carries the score text.
  engine::Handle<engine::GameObject> txtScore;

  /// Units per second of the popup's rise.
  static constexpr float kRiseSpeed = 0.5f;
  static constexpr float kLifeSeconds = 1.f;

  void SetScoreText(const std::string& txt);
  /// Tints the fragments (the breaking brick's colour).
  void SetColor(engine::Color color);
  /// Waits a second, then hides the effect.
  engine::Routine OffObject();

  void Awake() override;
  void OnEnable() override;
  /// The popup rises; the fragments fly and fade.
  void Update() override;

 private:
  void Animate();
  std::vector<engine::Handle<engine::SpriteRenderer>> fragments_;  // children named "Fragment..."
  float age_ = 0;
};
