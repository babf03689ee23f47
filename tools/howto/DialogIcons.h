#pragma once
// The dialogs' pictures: the tab faces ("tab" for a tab in the back, "tab-hover" for the one
// shown), the cells' button in its three states ("mission_btn" to claim or buy, "mission_btn2" in
// progress or to use, "mission_btn3" claimed or in use) and the settings' switch ("open" on,
// "close" off). Each is named as the game loads it from assets/Sprites; the tabs and buttons
// stretch nine-sliced with kBorder.
#include <vector>

#include "NamedSprite.h"

struct DialogIcons {
  static constexpr int kTabWidth = 416, kTabHeight = 120;
  static constexpr int kButtonWidth = 232, kButtonHeight = 100;
  /// Nine-slice border of the tabs and buttons, in pixels: their rounded corners fit inside it.
  static constexpr int kBorder = 44;
  static constexpr int kSwitchWidth = 200, kSwitchHeight = 112;
  static std::vector<NamedSprite> Make();
};
