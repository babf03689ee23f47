#pragma once
// The base of the dialogs made from "Prefab/..." templates inside the screen that opened them
// (the shop, the item dialog, the settings, the language dialog): the close each of them has, and
// the back key's rule for them, which closes the dialog opened last before anything else.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

class UIDialog : public engine::Component {
 public:
  virtual void CloseBtnClick() = 0;

  /// Closes the dialog opened last inside host (dialogs open inside one another, so the deepest
  /// in the last branch); false when no dialog is open there.
  static bool CloseTop(engine::GameObject& host);
  /// The open dialog last in host's tree, or nullptr.
  static UIDialog* Top(engine::GameObject& host);

 protected:
  /// The screen this dialog sits in redraws its counters when it shows them (the main menu).
  void RefreshOpenerNumbers();
};
