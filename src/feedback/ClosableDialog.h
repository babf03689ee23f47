#pragma once
// A dialog that the back key closes as its own close button does (the level select, the missions
// dialog). The back keys of the menu and of the HUD close the one drawn on top inside their screen
// before anything else they do, so the player backs out of a dialog before leaving the screen. A
// component on the dialog's root, in place of engine::Component.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

class ClosableDialog : public engine::Component {
 public:
  /// What the dialog's close button does.
  virtual void CloseBtnClick() = 0;

  /// The open dialog inside screen that is drawn on top (the one placed last), or nullptr. A
  /// dialog already closing this frame no longer counts.
  static ClosableDialog* TopIn(const engine::GameObject& screen);
};
