// The mission button and the goal line of the level HUD, played through the real level scene on
// records set up for each case: the red point and the tab the button opens, the button's picture
// and the tab of its own refresh, and the goal line's next mission or achievement.
#include <string>

#include "HudFixture.h"
#include "config/AchieveType.h"
#include "config/Configure.h"
#include "play/BackDeviceGame.h"
#include "player/AwardState.h"
#include "player/GameData.h"

namespace {

class MissionButton : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    StartCeiling();
  }
  static MsgPlayer& Record() { return *GameData::instance->playerData; }
  static MsgState State(int nums, int award) {
    MsgState s;
    s.Nums = nums;
    s.Award = award;
    return s;
  }
  static const MissionCfg& Mission(int k) { return (Configure::missionCfg.begin() + k)->second; }
  static const AchieveCfg& Achievement(int k) { return (Configure::achieveCfg.begin() + k)->second; }
  /// Every mission claimed and no achievement touched.
  static void ClearAll() {
    for (const auto& [id, m] : Configure::missionCfg) Record().Missions.Set(id, State(m.Num, AwardState::Claimed));
    Record().Achievements.Clear();
  }
  /// The controller's refresh and the HUD's next fixed step.
  Json Refresh() {
    driver.Call("GameControll", "RefreshMissionBtn", nullptr);
    driver.Frames(2);
    return Hud();
  }
};

TEST_F(MissionButton, TheRedPointAndTheTabFollowTheAwardsWaiting) {
  struct Case {
    const char* awards;
    bool mission, achievement;  // a claimable award of each kind
    bool red;
    int tab;  // the HUD's mission button
    std::string button;
    int curAwardTab;  // the controller's own refresh
  };
  const Case cases[] = {
      {"none", false, false, false, 1, "Sprites/rewardBtn_d", 2},
      {"a mission", true, false, true, 1, "Sprites/rewardBtn", 1},
      {"an achievement", false, true, true, 2, "Sprites/rewardBtn", 2},
      // The achievement stops the button's refresh first; the HUD's tab still goes to the mission.
      {"both", true, true, true, 1, "Sprites/rewardBtn", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.awards);
    ClearAll();
    if (c.mission) Record().Missions.Set(Mission(1).Id, State(Mission(1).Num, AwardState::Complete));
    if (c.achievement) {
      const AchiebeInfo& tier = Achievement(2).List[0];
      Record().Achievements.Set(tier.Id, State(tier.Num, AwardState::Complete));
    }
    const Json mission = Refresh()["mission"];
    EXPECT_EQ(mission["redPoint"], c.red);
    EXPECT_EQ(mission["missionTabId"], c.tab);
    EXPECT_EQ(mission["button"], c.button);
    EXPECT_EQ(mission["curAwardTab"], c.curAwardTab);
  }
}

TEST_F(MissionButton, TheGoalLineNamesTheFirstMissionNotYetDone) {
  ClearAll();
  const MissionCfg& second = Mission(1);
  Record().Missions.Set(second.Id, State(1, AwardState::InProgress));
  const Json labels = Refresh()["labels"];
  EXPECT_EQ(labels["MissionNameTxt"], second.Title);
  EXPECT_EQ(labels["MissionProcTxt"], "1/" + std::to_string(second.Num));

  // A mission without a progress record counts from 0.
  Record().Missions.Set(Mission(0).Id, std::nullopt);
  EXPECT_EQ(Refresh()["labels"]["MissionProcTxt"], "0/" + std::to_string(Mission(0).Num));
}

TEST_F(MissionButton, WithEveryMissionDoneTheGoalLineTakesTheAchievementFurthestAlong) {
  ClearAll();
  // Nothing recorded: the first achievement's first tier, from 0.
  Json labels = Refresh()["labels"];
  EXPECT_EQ(labels["MissionNameTxt"], Achievement(0).Title);
  EXPECT_EQ(labels["MissionProcTxt"], "0/" + std::to_string(Achievement(0).List[0].Num));

  // One achievement on its way among untouched ones: the best share of a tier's target wins, and
  // claimed tiers are passed over.
  for (const auto& [typeId, a] : Configure::achieveCfg)
    Record().Achievements.Set(a.List[0].Id, State(0, AwardState::InProgress));
  const AchieveCfg& ahead = Achievement(3);
  Record().Achievements.Set(ahead.List[0].Id, State(ahead.List[0].Num, AwardState::Claimed));
  const AchiebeInfo& next = ahead.List[1];
  Record().Achievements.Set(next.Id, State(next.Num - 1, AwardState::InProgress));
  labels = Refresh()["labels"];
  EXPECT_EQ(labels["MissionNameTxt"], ahead.Title);
  EXPECT_EQ(labels["MissionProcTxt"], std::to_string(next.Num - 1) + "/" + std::to_string(next.Num));

  // A later achievement further along takes the line over.
  const AchiebeInfo& later = Achievement(5).List[0];
  Record().Achievements.Set(later.Id, State(later.Num - 1, AwardState::InProgress));
  const bool further = (later.Num - 1) * next.Num > (next.Num - 1) * later.Num;
  EXPECT_EQ(Refresh()["labels"]["MissionNameTxt"], further ? Achievement(5).Title : ahead.Title);
}

}  // namespace
