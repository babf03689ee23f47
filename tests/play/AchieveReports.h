#pragma once
// How many reports of an achievement type the live player record holds: every tier still in
// progress counts each report, so it is the furthest count among the type's tiers.
#include <algorithm>

#include "config/AchiebeInfo.h"
#include "config/AchieveType.h"
#include "config/Configure.h"
#include "player/GameData.h"

inline int AchieveReports(AchieveType type) {
  int reports = 0;
  if (const auto* tiers = Configure::GetAchieveByType(static_cast<int>(type)))
    for (const AchiebeInfo& tier : *tiers)
      if (const MsgState* state = GameData::instance->playerData->Achievements.Find(tier.Id))
        reports = std::max(reports, state->Nums);
  return reports;
}
