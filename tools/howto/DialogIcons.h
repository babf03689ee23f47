#pragma once
// The progress dialogs' pictures: the tab faces ("tab" for a tab in the back, "tab-hover" for the
// one shown) and the cells' claim button in its three states ("mission_btn" to claim,
// "mission_btn2" in progress, "mission_btn3" claimed). Each is named as the game loads it from
// assets/Sprites.
#include <vector>

#include "NamedSprite.h"

struct DialogIcons {
  static constexpr int kTabWidth = 416, kTabHeight = 120;
  static constexpr int kButtonWidth = 232, kButtonHeight = 100;
  static std::vector<NamedSprite> Make();
};
