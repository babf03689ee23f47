#pragma once
// What the driver can read and do of the boosters in a play scene: the "skill" key of the state
// answer (each booster button's badge and price as shown, the goods counts and coins behind them,
// the undo price) and, for "call", the booster, recall, undo and extra-balls operations of both
// mode controllers. Registered once by GameApp at start-up.
class SkillDriverHooks {
 public:
  static void Register();
};
