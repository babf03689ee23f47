// The offer of 30 extra balls for a rewarded ad before the first volley of a level, played through
// the real level scene on the house ad network with ads that load at once and run to their end.
#include <string>

#include "SkillFixture.h"
#include "config/MissType.h"

namespace {

class SkillAdBalls : public SkillFixture {
 protected:
  void SetUp() override {
    SkillFixture::SetUp();
    ads.instant = true;
    ads.fillRate = 1;
  }
};

TEST_F(SkillAdBalls, AWatchedAdGivesThirtyBallsForTheNextVolleyOnly) {
  WriteLevels({Ceiling()});
  WriteBalls({3});
  Start(1);
  // The level begins again once the ad has loaded (as a retry does): the offer is shown.
  driver.Frames(5);
  Use("StartPlay");
  TapTipAway();
  ASSERT_TRUE(driver.Until("button:GroupFirstFire", 0).ok) << "the offer is shown while an ad is ready";
  driver.Click("GroupFirstFire");
  EXPECT_FALSE(driver.Until("object:GroupFirstFire", 0).ok) << "the offer goes once pressed";
  for (int frame = 0; frame < 120 && Level()["adRewardBall"] == 0; ++frame) driver.Frames(1);
  // The launch point's label is redrawn on the next fixed step.
  driver.Frames(2);

  const Json level = Level();
  EXPECT_EQ(level["adRewardBall"], 30);
  EXPECT_EQ(Labels()["TxtSllBallStart"], "x3+30");
  EXPECT_EQ(Achieved(AchieveType::RewardAdNum), 1);
  const MsgState* seeAd = GameData::instance->MissionGet(static_cast<int>(MissType::SeeAd));
  ASSERT_NE(seeAd, nullptr);
  EXPECT_EQ(seeAd->Nums, 1);

  ShootUp();
  EXPECT_EQ(Level()["totalBallNow"], 33);
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(Level()["adRewardBall"], 0);
}

TEST_F(SkillAdBalls, ASecondRewardSetsTheExtraBallsAgainInsteadOfAddingThem) {
  WriteLevels({Ceiling()});
  WriteBalls({3});
  Start(1);
  for (int ad = 1; ad <= 2; ++ad) {
    SCOPED_TRACE("ad " + std::to_string(ad));
    // The next ad loads once the last one has closed.
    driver.Frames(5);
    Use("ButtonPlayAdAddedBall");
    for (int frame = 0; frame < 120 && Achieved(AchieveType::RewardAdNum) < ad; ++frame) driver.Frames(1);
    ASSERT_EQ(Achieved(AchieveType::RewardAdNum), ad);
    EXPECT_EQ(Level()["adRewardBall"], 30);
  }
}

}  // namespace
