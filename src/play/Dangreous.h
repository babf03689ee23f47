#pragma once
// The warning area just above the bottom line: a brick entering it shows the warning and plays
// the warning cue. A component on the trigger object of the level scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

class Dangreous : public engine::Component {
 public:
  /// The warning picture (the controller's `dangreous`).
  engine::Handle<engine::GameObject> showAnim;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
