// The back key in every state of the HUD, played through the real level scene: it pauses play,
// resumes it, steps back from a confirmation or the how-to-play panel to the pause panel, closes
// the continue offer and the result panel, and does nothing while the game is busy.
#include <string>
#include <vector>

#include "HudFixture.h"
#include "play/BackDeviceGame.h"

namespace {

using PanelList = std::vector<std::string>;

class BackKey : public HudFixture {
 protected:
  void Back() { driver.Key("back"); }
  // The offer of a lost level: six unbreakable rows reach the bottom line after two volleys.
  void StartLost() {
    Board wall(81);
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 9; ++c) wall.Set(r, c, 1, 9000);
    WriteLevels({wall});
    WriteBalls({1});
    Start(1);
    for (int turn = 0; turn < 6 && !driver.Until("continue_offer", 0).ok; ++turn) {
      ShootUp();
      for (int wait = 0; wait < 40 && !driver.Until("continue_offer", 0.5f).ok; ++wait)
        if (driver.Until("aiming", 0).ok) break;
    }
  }
};

TEST_F(BackKey, EachPanelStatusGoesBackOneStepAndTheLastStepResumesPlay) {
  struct Case {
    const char* state;
    std::vector<const char*> clicks;  // from play to the state
    int status;                       // what the panel that opened set
    PanelList open;
    std::vector<int> statusAfterEachBack;
    std::vector<PanelList> openAfterEachBack;
  };
  const Case cases[] = {
      {"playing", {}, 0, {}, {2, 0}, {{"SettingPause"}, {}}},
      {"pause panel", {kPause}, 2, {"SettingPause"}, {0}, {{}}},
      {"retry confirmation", {kPause, kRetry}, 5, {"SettingPause", "BackToRetry"}, {2, 0}, {{"SettingPause"}, {}}},
      {"menu confirmation", {kPause, kMenu}, 6, {"SettingPause", "BackToMenu"}, {2, 0}, {{"SettingPause"}, {}}},
      {"how to play", {kPause, kHowtoPlay}, 7, {"SettingPause", "HowtoPlay"}, {2, 0}, {{"SettingPause"}, {}}},
  };
  StartCeiling();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    ASSERT_EQ(Status(), 0);
    for (const char* button : c.clicks) driver.Click(button);
    EXPECT_EQ(Status(), c.status);
    EXPECT_EQ(Panels(), c.open);
    for (size_t i = 0; i < c.statusAfterEachBack.size(); ++i) {
      Back();
      EXPECT_EQ(Status(), c.statusAfterEachBack[i]) << "after back " << i + 1;
      EXPECT_EQ(Panels(), c.openAfterEachBack[i]) << "after back " << i + 1;
      // Time stands still exactly while a panel of the HUD is open.
      EXPECT_EQ(TimeScale(), c.statusAfterEachBack[i] == 0 ? 1.f : 0.f);
    }
  }
  const float t = Time();
  driver.Frames(30);
  EXPECT_GT(Time(), t) << "play runs again";
}

TEST_F(BackKey, DoesNothingWhileBusyOrInAStatusWithoutAPanel) {
  StartCeiling();
  for (int status : {1, 8, BackDeviceGame::kBusy}) {
    SCOPED_TRACE(status);
    BackDeviceGame::status = status;
    const float t = Time();
    Back();
    EXPECT_EQ(Status(), status);
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(TimeScale(), 1.f);
    EXPECT_GT(Time(), t);
  }
}

TEST_F(BackKey, ClosesTheContinueOfferIntoTheResultAndTheResultReloadsTheScene) {
  StartLost();
  ASSERT_TRUE(driver.Until("continue_offer", 0).ok);
  EXPECT_EQ(Status(), BackDeviceGame::kContinue);
  Back();
  ASSERT_TRUE(driver.Until("result:lose", 1).ok) << "the offer closes into the result panel";
  EXPECT_FALSE(driver.Until("continue_offer", 0).ok);
  EXPECT_EQ(Status(), BackDeviceGame::kResult);

  const engine::Handle<BackDeviceGame> before = BackDeviceGame::instance;
  Back();
  ASSERT_TRUE(driver.Until("aiming", 2).ok) << "the level scene loads again";
  EXPECT_EQ(Scene(), "Level");
  EXPECT_FALSE(before) << "the old HUD went with the old scene";
  EXPECT_TRUE(BackDeviceGame::instance);
  EXPECT_EQ(Status(), 0);
  EXPECT_FALSE(driver.Until("result", 0).ok);
}

}  // namespace
