#pragma once
// What the driver can read and do in the demo scene: the "balls_home" condition, the "demo" key
// of the state answer (launch point, aim, every ball, every obstacle's hits) and the launcher's
// operations for "call". Registered once by GameApp at start-up.
class DemoDriverHooks {
 public:
  static void Register();
};
