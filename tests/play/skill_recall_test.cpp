// The recall of every ball during a volley, played through the real level scene: no ball leaves
// after it, the balls in flight come home and the turn ends with its usual step; the recall that
// undo makes leaves the end of the turn to its caller.
#include <string>

#include "SkillFixture.h"

namespace {

class SkillRecall : public SkillFixture {};

TEST_F(SkillRecall, TheRecallButtonStopsTheVolleyBringsTheBallsHomeAndEndsTheTurn) {
  Board board = Ceiling();
  board.Set(4, 2, 1, 9000);
  WriteLevels({board});
  WriteBalls({40});
  Start(1);
  Shoot({2.f, 0.f});
  driver.Frames(60);
  const int released = Level()["ballShooted"];
  ASSERT_GT(released, 5);
  ASSERT_LT(released, 40);
  ASSERT_GT(Level()["ball"]["active"].get<int>(), 0);

  driver.Click("ButtonBallComeBack");
  EXPECT_FALSE(Level()["shotBall"].get<bool>());
  ASSERT_TRUE(UntilTurnOver(10));
  const Json level = Level();
  EXPECT_EQ(level["ballShooted"], released) << "no ball left after the recall";
  EXPECT_EQ(level["ball"]["active"], 0) << "every released ball came home";
  EXPECT_EQ(level["slMoveNext"], 1) << "the turn ended as a volley's does";
  EXPECT_EQ(level["totalBallNow"], 40);
}

TEST_F(SkillRecall, ARecallBeforeTheFirstBallLeavesEndsTheTurnOnlyWhenTheButtonMadeIt) {
  struct Case {
    bool isUndo;
    bool turnEnds;
  };
  WriteLevels({Ceiling()});
  WriteBalls({10});
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.isUndo ? "undo's recall" : "the recall button");
    std::filesystem::remove_all(dataDir());
    Start(1);
    ShootUp();
    ASSERT_EQ(Level()["ballShooted"], 0);
    Use("ButtonBallComeBack", {{"isUndo", c.isUndo}});
    driver.Frames(60);
    const Json level = Level();
    EXPECT_EQ(level["ballShooted"], 0);
    EXPECT_EQ(level["turnEnded"], c.turnEnds);
    EXPECT_EQ(driver.Until("aiming", 2).ok, c.turnEnds);
    GameApp::Stop();
  }
}

}  // namespace
