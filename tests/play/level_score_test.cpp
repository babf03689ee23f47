// Score and stars in play: the points grow with each brick of a volley and start again at the
// next, the stars follow the level's three-star score, and the star bar settles at its target.
#include "LevelFixture.h"

namespace {

class LevelScore : public LevelFixture {
 protected:
  // Squares of value 1 straight above the launch point (column 4), rows 0 up to rows - 1.
  static Board Column(int rows, bool ceiling) {
    Board b(81);
    for (int r = 0; r < rows; ++r) b.Set(r, 4, 1, 1);
    if (ceiling)
      for (int c = 0; c < 9; ++c) b.Set(8, c, 1, 9000);
    return b;
  }
};

TEST_F(LevelScore, TwoBricksInOneVolleyEarnAllThreeStarsOfLevelOne) {
  WriteLevels({Column(2, false)});
  WriteBalls({2});
  Start(1);
  EXPECT_EQ(Level()["maxScore"], 30);
  ShootUp();
  ASSERT_TRUE(driver.Until("won", 10).ok);
  const Json level = Level();
  EXPECT_EQ(level["score"], 10 + 20);
  EXPECT_EQ(level["star"], 3);
  EXPECT_EQ(level["labels"]["TxtScore"], "30");
  EXPECT_EQ(Player()["LevelStar"], Json::array({3}));
}

TEST_F(LevelScore, TheSameBricksInTwoVolleysEarnOneStar) {
  WriteLevels({Column(2, false)});
  WriteBalls({1});
  Start(1);
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(Level()["score"], 10);
  EXPECT_EQ(Level()["star"], 1);
  ShootUp();
  ASSERT_TRUE(driver.Until("won", 10).ok);
  EXPECT_EQ(Level()["score"], 10 + 10);
  EXPECT_EQ(Level()["star"], 1) << "the second star of level 1 needs 21 points";
  EXPECT_EQ(Player()["LevelStar"], Json::array({1}));
}

TEST_F(LevelScore, EachBrickOfAVolleyIsWorthOneIncrementMoreAndTheNextVolleyStartsOver) {
  WriteLevels({Column(6, true)});
  WriteBalls({5});
  Start(1);
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(Level()["score"], 10 + 20 + 30 + 40 + 50);
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(Level()["score"], 150 + 10);
  EXPECT_EQ(Level()["baseScore"], 20);
}

TEST_F(LevelScore, TheStarBarFillsTowardTheScoreRatioButNeverPastFull) {
  // A long volley: a hundred balls keep the bar moving well after the score has passed level 1's
  // three-star score.
  WriteLevels({Column(6, true)});
  WriteBalls({100});
  Start(1);
  EXPECT_EQ(Level()["starFill"], 0.f);
  ShootUp();
  float fill = 0;
  for (int frame = 0; frame < 10 * 60 && Level()["shotBall"].get<bool>(); ++frame) {
    driver.Frames(1);
    const float now = Level()["starFill"];
    EXPECT_LE(now, 1.f);
    EXPECT_GE(now, fill) << "the bar only fills up";
    fill = now;
  }
  ASSERT_GT(Level()["score"].get<int>(), Level()["maxScore"].get<int>());
  EXPECT_EQ(fill, 1.f) << "near its capped target the bar settles on it";
  EXPECT_EQ(Level()["star"], 3);
}

}  // namespace
