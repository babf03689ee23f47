#pragma once
// The nine how-to-play pages, in the order the panel shows them: aim and launch, bounces off the
// walls, triangles, numbers and breaking, the extra-ball pickup, lasers and the spinner, blast
// bricks, boosters, and the stars with the danger line. Each draws one page on a fresh stage.
// The captions are not drawn: the game shows them in the player's language under the picture.
#include <vector>

#include "NamedSprite.h"

struct HowtoPages {
  /// The page picture: the panel shows it at 900 x 750 canvas units.
  static constexpr int kWidth = 900;
  static constexpr int kHeight = 750;
  /// "tut1" to "tut9", drawn with the pictures found under assetsDir.
  static std::vector<NamedSprite> Make(const std::string& assetsDir);
};
