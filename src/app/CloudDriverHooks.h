#pragma once
// What the driver can read and do with the cloud saves: the "cloud" key of the state answer (the
// signed-in and the stored account, the opened saved game, the copy the cloud holds, needUpdate,
// the service's display and answers in flight); the conditions "cloud_idle" and
// "cloud_display:NAME"; the operations of GooglePlayGame and the service's controls for "call".
// Registered once by GameApp.
class CloudDriverHooks {
 public:
  static void Register();
};
