#pragma once
// What the driver can read and do with the ads: the "ads" key of the state answer (the house
// network's slots, whether a full-screen ad is on screen, and the ad wrapper's banner and
// counters); the conditions "ad_showing", "ad_closed" and "ad_loaded:UNIT"; the viewer's two ways
// out of a full-screen ad and the wrapper's operations for "call". Registered once by GameApp.
class AdsDriverHooks {
 public:
  static void Register();
};
