#pragma once
// The dialogs' button and switch pictures, named as the shop, the item dialog and the settings
// load them from assets/Sprites: the skin cell's buttons ("mission_btn" buy, "mission_btn2" use,
// "mission_btn3" in use), the shop's tabs ("tab", "tab-hover" for the open one) and the settings'
// switch ("open" on, "close" off). The buttons and tabs are drawn to be nine-sliced with kBorder.
#include <vector>

#include "NamedSprite.h"

struct DialogIcons {
  static constexpr int kButton = 160;
  /// Nine-slice border of the buttons and tabs, in pixels: their corners fit inside it.
  static constexpr int kBorder = 56;
  static constexpr int kSwitchWidth = 200;
  static constexpr int kSwitchHeight = 112;
  static std::vector<NamedSprite> Make();
};
