#pragma once
// One ball skin of the shop, a row of the table "Config/shop_ball". Owned by Configure::ballCfg,
// filled once at start-up; the shop lists it and GameData applies its damage and score bonus.
#include <string>

struct BallCfg {
  int BallId = 0;             // 1 is the skin every new player owns and uses
  std::string Pic;            // sprite name under "Sprites/"
  std::string Name;           // translation key of the display name
  int GetType = 0;            // 4: bought for GetVal coins; 1: not for sale
  float GetVal = 0;           // the price in coins for GetType 4
  int Hurt = 1;               // damage per hit of a ball wearing the skin
  int ScoreAddition = 0;      // score bonus in percent
  std::string OriginalVal;    // former price, shown as written beside the price
  std::string Discountlabel;  // badge text; no badge when empty
  std::string Note;           // the table's free text cell: kept for the data's authors, never shown
};
