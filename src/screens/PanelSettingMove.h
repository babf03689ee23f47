#pragma once
// Slides a panel in by 500 canvas units to the left when it is shown, and back out before it
// hides (the HUD's sound drawer). A component on the sliding box; panelSetting is the drawer
// object that is hidden once the box is back where it started.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine

class PanelSettingMove : public engine::Component {
 public:
  /// Canvas units per second.
  static constexpr float kSpeed = 800;
  static constexpr float kDistance = 500;

  engine::Vector3 posStart, target;
  engine::Handle<engine::GameObject> panelSetting;

  /// Remembers where the box starts and aims 500 units to the left of it.
  void OnEnable() override;
  /// Slides toward the target while the drawer is open.
  void Update() override;
  /// Slides back to the start, then hides panelSetting.
  void Move();

 private:
  engine::Routine MoveBack();
  bool leaving_ = false;
};
