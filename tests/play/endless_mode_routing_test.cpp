// Balls, bricks and pickups reach the running mode's controller through the mode flag: its board
// lists, its events and its pickup rule, never the other controller's.
#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Modes, ModeRouting, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Endless" : "Level"; });

}  // namespace
