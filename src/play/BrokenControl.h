#pragma once
// The break effect of a brick: fragments in the brick's colour and the score popup, which rises
// and fades; hides itself after a second. A pooled object placed by the breaking brick.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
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

  void OnEnable() override;
  void Update() override;

 private:
  float age_ = 0;
};
