#pragma once
// One achievement type with its ladder of tiers, a row of the table "Config/achievement".
// Owned by Configure::achieveCfg, filled once at start-up.
#include <string>
#include <vector>

#include "config/AchiebeInfo.h"

struct AchieveCfg {
  int TypeId = 0;                 // an AchieveType value
  std::string Title;              // translation key of the title
  std::string Desc;               // translation key; every capital "X" becomes the shown tier's Num
  std::vector<AchiebeInfo> List;  // the tiers, in the order in which they are reached
};
