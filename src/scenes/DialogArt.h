#pragma once
// The pictures of the shop, the item dialog, the settings and the language dialog that are not
// loaded by name (a pile of coins, the ad's play mark, the check mark, the settings' icons), drawn
// by our code once per run and cached in the RenderSystem under "Dialogs/..." names. Without a
// RenderSystem they are empty.
#include "engine/render/Sprite.h"

class DialogArt {
 public:
  /// Four gold coins, three stacked and one leaning in front: the free coins.
  static engine::Sprite CoinPile();
  /// A white play triangle in a rounded frame: the button shows an ad.
  static engine::Sprite Video();
  /// A white tick on a green disc: the language in use.
  static engine::Sprite Check();
  /// White outline icons of the settings rows.
  static engine::Sprite Globe();
  static engine::Sprite Cloud();
  static engine::Sprite Person();

  static constexpr float kPixelsPerUnit = 200.f;
};
