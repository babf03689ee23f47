#pragma once
// What the driver can read and do on the level select, in any scene: the "level_select" key of
// the state answer (its scroll position and range, the highest open level, how many cell objects
// exist, and every cell that can be seen with its level, lock, stars and highlight), its
// operations for "call" (scroll to a position or a level, tap a level's cell, close), and the
// opening of any dialog template inside a canvas ("Canvas.ShowUI"). Registered once by GameApp.
class LevelSelectDriverHooks {
 public:
  static void Register();
};
