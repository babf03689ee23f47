#pragma once
// The HUD's pictures: the pause and settings buttons, the pause panel's icons (play, sound on and
// off, help, retry, home), the paging arrows, the extra-balls bonus ("Multiple" and the dialogs'
// "Multiple_big" for a VIP player, "Multiple20_big" for others), the three aim-assist sights and
// the mission button lit and dim.
// Each is named as the game loads it from assets/Sprites.
#include <vector>

#include "NamedSprite.h"

struct HudIcons {
  static constexpr int kSize = 128;
  static std::vector<NamedSprite> Make();
};
