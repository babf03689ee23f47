#pragma once
// The HUD's pictures: the pause and settings buttons, the pause panel's icons (play, sound on and
// off, help, retry, home), the paging arrows, the extra-balls bonus ("Multiple" for a VIP player,
// "Multiple20_big" for others), the three aim-assist sights and the mission button lit and dim,
// and the dialogs' larger bonus and sights ("Multiple_big", "AimAssistSilver_big",
// "AimAssistGold_big"). Each is named as the game loads it from assets/Sprites.
#include <vector>

#include "NamedSprite.h"

struct HudIcons {
  static constexpr int kSize = 128;
  /// The dialogs' pictures are the HUD's designs drawn this many times larger.
  static constexpr float kDialogScale = 2;
  static std::vector<NamedSprite> Make();
};
