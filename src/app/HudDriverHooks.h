#pragma once
// What the driver can read and do with the in-game HUD of either play scene: the "hud" key of the
// state answer (the back key's status, the open HUD panels, the sound switch, the counters, the
// mission button and the goal line, the how-to-play page), the condition "hud_panel:NAME", and the
// operations of the HUD, the pause panel, its confirmations, the how-to-play panel and the sound
// drawer for "call". Registered once by GameApp at start-up.
class HudDriverHooks {
 public:
  static void Register();
};
