#pragma once
#include <string>
// What the driver can read and do with the progress dialogs in any screen: the "dialogs" key of
// the state answer (the open missions dialog with its tab, pages and cells, the open daily award
// dialog, their copied counters and coin flights), the condition "dialog:NAME" for them, and the
// operations of both dialogs and their cells for "call", with the HUD's opener of the daily
// award. Registered once by GameApp at start-up; DialogsDriverHooks owns the condition and asks
// DialogOpen for these two.
class ProgressDriverHooks {
 public:
  static void Register();
  /// Whether the progress dialog name ("mission", "dayaward") is open, for the "dialog" condition.
  static bool DialogOpen(const std::string& name);
};
