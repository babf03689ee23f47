#pragma once
// The driver's view of the dialogs opened by name inside a screen (the shop with its skin cells,
// the item dialog, the settings, the language dialog and the rate prompt), in every scene: their
// part of "state" ("dialog_stack", outer dialogs first), the condition "dialog:NAME" (of these and
// of the progress dialogs) and their operations, and an opener of any of them inside the HUD.
class DialogsDriverHooks {
 public:
  static void Register();
};
