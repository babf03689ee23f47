#pragma once
// One tier of an achievement: the cumulative target and its coins. Held in AchieveCfg::List in the
// order the tiers are reached; Id keys the tier's progress in the player record.
struct AchiebeInfo {
  int Id = 0;        // unique over every tier of every achievement
  int Num = 0;       // the cumulative count that completes this tier
  int AddGolds = 0;  // coins paid when the tier's award is claimed
};
