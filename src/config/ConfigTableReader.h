#pragma once
// Readers of the three pipe-separated tables "Config/achievement", "Config/mission" and
// "Config/shop_ball". Each takes the whole text and returns a fresh table; Configure calls them
// once at start-up. Row 0 is a header; the first bad row is logged with the table's error prefix
// and ends that table, keeping the rows before it.
#include <string_view>

#include "config/AchieveCfg.h"
#include "config/BallCfg.h"
#include "config/MissionCfg.h"
#include "config/OrderedMap.h"

using AchieveTable = OrderedMap<int, AchieveCfg>;
using MissionTable = OrderedMap<int, MissionCfg>;
using BallTable = OrderedMap<int, BallCfg>;

class ConfigTableReader {
 public:
  static constexpr std::string_view kAchievementError = "read achievement config error ";
  static constexpr std::string_view kMissionError = "read mission config error ";
  static constexpr std::string_view kBallError = "read ball config error ";

  /// TypeId|Title|Desc|Id:Num:AddGolds;...  A repeated TypeId replaces the earlier row.
  static AchieveTable ReadAchievement(std::string_view text);
  /// Id|Title|Desc|Num|AddGolds  A repeated Id is an error.
  static MissionTable ReadMission(std::string_view text);
  /// BallId|Name|GetType|GetVal|Pic|Hurt|ScoreAddition|OriginalVal|note|Discountlabel
  /// A repeated BallId replaces the earlier row.
  static BallTable ReadBall(std::string_view text);
};
