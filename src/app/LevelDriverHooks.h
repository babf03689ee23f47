#pragma once
// What the driver can read and do in the level scene: the "level" key of the state answer (the
// controller's board lists and counters, the ball class's shared counters, the objects on the
// board, the label texts, the open panel) and the player record under "player"; the conditions
// "aiming", "won" and "lost"; and the public operations of the controller and the end panels for
// "call". Registered once by GameApp at start-up.
class LevelDriverHooks {
 public:
  static void Register();
};
