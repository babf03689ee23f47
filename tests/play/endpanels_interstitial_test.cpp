// When the result panel shows an interstitial, played through the real level scene with instant
// ads: from 150 total stars on every panel, from 30 on every second panel of the run, never below
// 30, and never on a panel that has shown the rate prompt.
#include <string>
#include <vector>

#include "EndPanelsFixture.h"
#include "services/admob.h"

namespace {

struct InterstitialCase {
  int totalStars;
  std::vector<bool> shownOnPanel;  // the first, second, ... result panel of the run
};

std::ostream& operator<<(std::ostream& os, const InterstitialCase& c) { return os << c.totalStars << " stars"; }

class Interstitial : public EndPanelsFixture, public ::testing::WithParamInterface<InterstitialCase> {
 protected:
  bool InterstitialReady() { return driver.Until("ad_loaded:" + admob::Inis->interstitialADUnitId, 1).ok; }
  /// Opens the result panel with a loss (the continue declined) and says whether an interstitial
  /// came with it.
  bool LossShowsInterstitial() {
    EXPECT_TRUE(InterstitialReady());
    const int before = AdsShown("interstitial");
    driver.Call("GameControll", "SkipAds", nullptr);
    EXPECT_TRUE(driver.Until("result:lose", 1).ok);
    driver.Frames(2);
    return AdsShown("interstitial") > before;
  }
};

TEST_P(Interstitial, TheTotalStarsAndTheCountOfResultPanelsDecide) {
  const InterstitialCase c = GetParam();
  WriteLevels({Wall(6)});
  WriteBalls({1});
  StartLevel(1);
  Record().TotalStars = c.totalStars;
  for (size_t panel = 0; panel < c.shownOnPanel.size(); ++panel) {
    EXPECT_EQ(LossShowsInterstitial(), c.shownOnPanel[panel]) << "result panel " << panel + 1;
    EXPECT_EQ(Panels()["playGameNum"], static_cast<int>(panel) + 1);
    driver.Click("ButReplay");
    ASSERT_TRUE(driver.Until("aiming", 2).ok);
  }
}

INSTANTIATE_TEST_SUITE_P(Stars, Interstitial,
                         ::testing::Values(InterstitialCase{29, {false, false, false, false}},
                                           InterstitialCase{30, {false, true, false, true}},
                                           InterstitialCase{149, {false, true, false, true}},
                                           InterstitialCase{150, {true, true, true, true}}));

TEST_F(Interstitial, APanelThatShowedTheRatePromptShowsNoInterstitialUntilTheSceneReloads) {
  // Level 6 won again with three stars opens the rate prompt; level 7 is only lost.
  WriteSixWinsThenAWall();
  WriteBalls({1, 1, 1, 1, 1, 1, 1});
  StartLevel(6);
  Record().LevelStar = {3, 3, 3, 3, 3, 3};
  Record().TotalStars = 200;
  ASSERT_TRUE(InterstitialReady());
  ShootUp();
  ASSERT_TRUE(driver.Until("result:win", 15).ok);
  driver.Frames(2);
  ASSERT_TRUE(Result()["isShowRate"].get<bool>());
  EXPECT_EQ(AdsShown("interstitial"), 0);

  driver.Click("GoBtn");
  driver.Click("ButNext");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  EXPECT_FALSE(LossShowsInterstitial()) << "the same panel, shown again";

  driver.Click("PanelCanvas/PanelEndgame/Box/ButtonClose");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  EXPECT_TRUE(LossShowsInterstitial()) << "the reloaded scene's panel";
}

}  // namespace
