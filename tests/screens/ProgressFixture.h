#pragma once
// The level fixture for the progress dialogs: the real level scene headless on the ceiling board,
// with records of missions and achievement tiers set up for each case, the missions dialog opened
// by the HUD's mission button, and readers for the dialogs' part of the driver's state.
#include <string>

#include "HudFixture.h"
#include "config/Configure.h"
#include "player/AwardState.h"
#include "player/GameData.h"

class ProgressFixture : public HudFixture {
 protected:
  static constexpr const char* kMissionButton = "HudCanvas/BtnMission";
  static constexpr const char* kDialog = "GameHud/UIMission";

  static MsgPlayer& Record() { return *GameData::instance->playerData; }
  static MsgState State(int nums, int award) {
    MsgState s;
    s.Nums = nums;
    s.Award = award;
    return s;
  }
  static const MissionCfg& Mission(int k) { return (Configure::missionCfg.begin() + k)->second; }
  static const AchieveCfg& Achievement(int k) { return (Configure::achieveCfg.begin() + k)->second; }
  static void SetMission(int k, int nums, int award) { Record().Missions.Set(Mission(k).Id, State(nums, award)); }
  static void SetTier(int k, int tier, int nums, int award) {
    Record().Achievements.Set(Achievement(k).List[static_cast<size_t>(tier)].Id, State(nums, award));
  }
  /// Today's missions untouched and no achievement reported.
  static void FreshDay() {
    for (const auto& [id, m] : Configure::missionCfg) Record().Missions.Set(id, State(0, AwardState::InProgress));
    Record().Achievements.Clear();
  }

  /// The HUD's mission button, after the HUD's next fixed step has looked at the record.
  void OpenByButton() {
    driver.Frames(2);
    driver.Click(kMissionButton);
    driver.Frames(1);
  }
  Json Dialogs() const { return driver.State()["dialogs"]; }
  Json Dialog() const { return Dialogs()["mission"]; }
  /// The mission cell of mission k, or null when it is not in the list.
  Json MissionCell(int k) const {
    const Json cells = Dialog()["missions"]["cells"];
    for (const Json& cell : cells)
      if (cell["id"] == Mission(k).Id) return cell;
    return nullptr;
  }
  Json AchievementCell(int k) const {
    const Json cells = Dialog()["achievements"]["cells"];
    for (const Json& cell : cells)
      if (cell["type"] == Achievement(k).TypeId) return cell;
    return nullptr;
  }
  int Golds() const { return GameData::instance->GetGolds(); }
  /// Frames until the dialog's coin has landed on its counter (at most five seconds).
  bool UntilCoinLanded(const char* dialog = "mission") {
    for (int frame = 0; frame < 300; ++frame) {
      const Json flight = Dialogs()[dialog]["counters"]["flight"];
      if (!flight.is_null() && !flight["flying"].get<bool>()) return true;
      driver.Frames(1);
    }
    return false;
  }
  static float Bar(int nums, int target) { return static_cast<float>(nums) / static_cast<float>(target) * 350 + 36; }
};
