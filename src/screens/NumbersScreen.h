#pragma once
// A screen that shows the player's numbers (coins, stars, the bonus timer) and shows them afresh
// when a dialog placed inside it closes. The main menu is one; the in-game HUD refreshes its own
// every frame. The dialogs find it among their parents.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class NumbersScreen : public engine::Component {
 public:
  virtual void RefreshNum() = 0;

  /// Refreshes the screen that holds dialog, if one does.
  static void RefreshAround(const engine::Component& dialog) {
    if (auto* screen = dialog.gameObject().GetComponentInParent<NumbersScreen>()) screen->RefreshNum();
  }
};
