// Balls, bricks and pickups reach the running mode's controller through the mode flag: its board
// lists, its events and its pickup rule, never the other controller's. The two controllers share
// one base template, but each keeps its own counters and flags.
#include <gtest/gtest.h>

#include <utility>

#include "config/Configure.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/PlayMode.h"

namespace {

class ModeRouting : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    Configure::EndlessMode = GetParam();
    GameControll::keysDim.assign(9, 0);
    GameEndless::keysDim.assign(9, 0);
    GameControll::otherBall = GameEndless::otherBall = 0;
  }
  void TearDown() override { Configure::EndlessMode = false; }

  bool endless() const { return GetParam(); }
};

TEST_P(ModeRouting, BoardWritesGoToTheRunningModesLists) {
  PlayMode::SetKey(4, 7);
  EXPECT_EQ(GameEndless::keysDim[4], endless() ? 7 : 0);
  EXPECT_EQ(GameControll::keysDim[4], endless() ? 0 : 7);
  EXPECT_EQ(&PlayMode::valuesDim(), endless() ? &GameEndless::valuesDim : &GameControll::valuesDim);
}

TEST_P(ModeRouting, BallsSubscribeToTheRunningModesEvents) {
  EXPECT_EQ(&PlayMode::eventX2(), endless() ? &GameEndless::eventX2 : &GameControll::eventX2);
  EXPECT_EQ(&PlayMode::eventBallComeBack(),
            endless() ? &GameEndless::eventBallComeBack : &GameControll::eventBallComeBack);
}

TEST_P(ModeRouting, AnExtraBallPickupGivesItsNumberOnlyInEndlessMode) {
  PlayMode::AddPickupBalls(3);
  EXPECT_EQ(GameEndless::otherBall, endless() ? 3 : 0);
  EXPECT_EQ(GameControll::otherBall, endless() ? 0 : 1);
}

// A level's ball counts and flags must not leak into an endless game started after it.
TEST(ModeStatics, EachModeKeepsItsOwnCountersAndFlags) {
  const std::pair<int*, int*> counters[] = {{&GameControll::levelBall, &GameEndless::levelBall},
                                            {&GameControll::skillBall, &GameEndless::skillBall},
                                            {&GameControll::otherBall, &GameEndless::otherBall},
                                            {&GameControll::adRewardBall, &GameEndless::adRewardBall},
                                            {&GameControll::vipAddBall, &GameEndless::vipAddBall}};
  for (auto [level, endless] : counters) {
    *level = 0;
    *endless = 0;
    *level = 5;
    EXPECT_EQ(*endless, 0);
  }
  const std::pair<bool*, bool*> flags[] = {{&GameControll::needUpdateTxt, &GameEndless::needUpdateTxt},
                                           {&GameControll::isSkill, &GameEndless::isSkill}};
  for (auto [level, endless] : flags) {
    *level = false;
    *endless = false;
    *level = true;
    EXPECT_FALSE(*endless);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeRouting, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Endless" : "Level"; });

}  // namespace
