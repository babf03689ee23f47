#pragma once
// What the driver can read and do in the endless scene: the "endless" key of the state answer
// (the floor, the best score, the board lists and counters, the ball class's counters, the
// objects on the board, the labels, the guide and the open panel); the conditions "aiming" and
// "lost" while the endless controller runs (the level's otherwise); and the public operations of
// the endless controller for "call". Registered once by GameApp, after the level hooks.
class EndlessDriverHooks {
 public:
  static void Register();
};
