#pragma once
// What the driver can read and do with the main menu: the "menu" key of the state answer (the
// counters, captions and pictures, the red point and the award button's tab, the dialogs open
// over the menu, the exit confirmation and the back key's status), the condition
// "menu_dialog:PATH", and the operations of the menu and of the exit confirmation for "call".
// Registered once by GameApp at start-up.
class MenuDriverHooks {
 public:
  static void Register();
};
