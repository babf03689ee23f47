// Score and stars in play: the points grow with each brick of a volley and start again at the
// next, the stars follow the level's three-star score, and the star bar settles at its target.
#include <array>

#include "LevelFixture.h"
#include "engine/ui/RectTransform.h"
#include "play/EffectStar.h"
#include "play/GameControll.h"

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

struct StarCase {
  int level;
  int bricks;  // in one column above the launch point
  int balls;
  int volleys;
  int maxScore;
  int stars;
};

class StarMarkers : public LevelScore, public ::testing::WithParamInterface<StarCase> {
 protected:
  static float Marker(int index) {
    const GameControll& c = *GameControll::instane;
    const engine::Handle<EffectStar>* icons[] = {&c.effectStar1, &c.effectStar2, &c.effectStar3};
    return (*icons[index])->rectTransform->anchorMin().x;
  }
  // Every star lit has its marker reached by the bar, and no unlit one has.
  void ExpectBarAgreesWithStars(const char* when) {
    const Json level = Level();
    const int lit = level["star"];
    const float fill = level["starFill"];
    for (int i = 0; i < 3; ++i) {
      if (i < lit) {
        EXPECT_GE(fill, Marker(i) - 1e-4f) << when << ": star " << i + 1 << " is lit short of its marker";
      } else {
        EXPECT_LT(fill, Marker(i)) << when << ": the bar passed the marker of unlit star " << i + 1;
      }
    }
  }
};

TEST_P(StarMarkers, TheMarkersStandAtTheStarScoresAndTheBarReachesEveryLitOne) {
  const StarCase c = GetParam();
  std::vector<Board> levels;
  for (int l = 1; l <= c.level; ++l) levels.push_back(Column(l == c.level ? c.bricks : 1, false));
  WriteLevels(levels);
  std::vector<int> balls(c.level, 1);
  balls.back() = c.balls;
  WriteBalls(balls);
  Start(c.level);
  ASSERT_EQ(Level()["maxScore"], c.maxScore);
  const float max = static_cast<float>(c.maxScore);
  EXPECT_NEAR(Marker(0), 10 / max, 1e-4f);
  EXPECT_NEAR(Marker(1), static_cast<int>(max * 0.7f) / max, 1e-4f);
  EXPECT_NEAR(Marker(2), 1.f, 1e-4f);

  for (int v = 0; v < c.volleys; ++v) {
    ASSERT_TRUE(driver.Until("aiming", 5).ok);
    ShootUp();
    for (int frame = 0; frame < 10 * 60 && !driver.Until("aiming", 0).ok && !driver.Until("won", 0).ok; ++frame) {
      driver.Frames(1);
      ExpectBarAgreesWithStars("during the volley");
    }
  }
  ASSERT_TRUE(driver.Until("won", 5).ok);
  EXPECT_EQ(Level()["star"], c.stars);
  ExpectBarAgreesWithStars("at the win");
}

INSTANTIATE_TEST_SUITE_P(Levels, StarMarkers,
                         ::testing::Values(StarCase{1, 2, 2, 1, 30, 3},  // 10 + 20: all three at once
                                           StarCase{1, 2, 1, 2, 30, 1},  // 10 + 10
                                           StarCase{1, 1, 1, 1, 30, 1},  // 10
                                           StarCase{2, 2, 2, 1, 60, 1},  // 30 of 60, second at 42
                                           StarCase{3, 6, 6, 1, 270, 2}  // 210 of 270, second at 189
                                           ));

}  // namespace
