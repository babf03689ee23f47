// The turn of level mode played through the real game: the volley, the landing point and the
// ball-count labels, the speed-ups, the end of the turn and the step of the board, the rows that
// enter at the top, the win, and the loss with its continue.
#include <cmath>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "play/GameControll.h"

namespace {

constexpr float kStep = 1.14f;  // one board step: Yspace + 0.99

class LevelTurn : public LevelFixture {
 protected:
  float BoardY() const { return Level()["board"][1].get<float>(); }
};

TEST_F(LevelTurn, AVolleyReleasesOneBallAtATimeMoreThanATwelfthOfASecondApart) {
  WriteLevels({Ceiling()});
  WriteBalls({30});
  Start(1);
  ShootUp();
  const float launch = Time();
  std::vector<float> releases;
  int shot = 0;
  // Frames of one fixed step each, so that every release is seen at its own step's time.
  for (int frame = 0; frame < 400 && shot < 30; ++frame) {
    GameApp::Frame(0.02f);
    const Json level = Level();
    const int now = level["ballShooted"];
    ASSERT_LE(now - shot, 1) << "two balls left in one frame";
    if (now > shot) releases.push_back(Time());
    shot = now;
    EXPECT_EQ(level["totalBallNow"], 30);
  }
  ASSERT_EQ(releases.size(), 30u);
  // Four steps of 0.02 s at least (0.08 s, give or take the clock's rounding).
  constexpr float kSpacing = 0.08f - 1e-4f;
  EXPECT_GT(releases.front() - launch, kSpacing) << "the first ball leaves after the spacing";
  for (size_t i = 1; i < releases.size(); ++i) EXPECT_GT(releases[i] - releases[i - 1], kSpacing) << i;
  EXPECT_GT(releases.back() - launch, 30 * 0.08f);
  EXPECT_FALSE(Level()["shotBall"].get<bool>());
}

TEST_F(LevelTurn, TheFirstBallBackSetsTheLaunchPointAndTheLabelsCountTheVolley) {
  // Two extra-ball pickups straight above the launch point: the first ball takes both.
  Board board = Ceiling();
  board.Set(0, 4, 21, 1).Set(1, 4, 21, 1);
  WriteLevels({board});
  WriteBalls({5});
  Start(1);
  EXPECT_EQ(Labels()["TxtSllBallStart"], "x5");
  ShootUp();

  // The landing label from the launch on: it keeps the last turn's text until a ball is back.
  std::vector<std::string> landing;
  auto watchLanding = [&] {
    landing = {Labels()["TxtSllBallEnd"]};
    while (!driver.Until("aiming", 0).ok) {
      driver.Frames(1);
      const std::string label = Labels()["TxtSllBallEnd"];
      if (!label.empty() && (landing.empty() || landing.back() != label)) landing.push_back(label);
    }
  };
  watchLanding();
  landing.erase(landing.begin());
  const Json level = Level();
  EXPECT_EQ(level["otherBall"], 2);
  EXPECT_EQ(level["posBallFirst"][1].get<float>(), kLaunchY);
  EXPECT_EQ(level["posBallFirst"], level["ball"]["posEnd"]);
  EXPECT_EQ(landing.front(), "x1");
  EXPECT_EQ(landing[landing.size() - 2], "x5") << "the last ball counted";
  EXPECT_EQ(landing.back(), "x5+2") << "the end of the turn shows the next volley";
  EXPECT_EQ(Labels()["TxtSllBallStart"], "x5+2");

  // Seven balls now: the count passes the level's five and goes on with "+".
  ShootUp();
  watchLanding();
  EXPECT_EQ(landing.front(), "x5+2");
  landing.erase(landing.begin());
  const std::vector<std::string> all{"x1", "x2", "x3", "x4", "x5", "x5+1", "x5+2"};
  size_t at = 0;
  for (const std::string& label : landing) {
    while (at < all.size() && all[at] != label) ++at;
    EXPECT_LT(at, all.size()) << label << " out of order";
  }
  EXPECT_EQ(landing.back(), "x5+2");
}

TEST_F(LevelTurn, WithoutExtrasTheStartLabelShowsThePlusFormOnlyBetweenTurnAndTouch) {
  WriteLevels({Ceiling()});
  WriteBalls({5});
  Start(1);
  EXPECT_EQ(Labels()["TxtSllBallStart"], "x5");
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(Labels()["TxtSllBallStart"], "x5+0");
  driver.Pointer(Phase::Down, {0, 0});
  EXPECT_EQ(Labels()["TxtSllBallStart"], "x5");
}

TEST_F(LevelTurn, ALongVolleySpeedsUpAfterFiveAndTwelveSeconds) {
  WriteLevels({Ceiling()});
  WriteBalls({300});
  Start(1);
  ShootUp();
  const float launch = Time();
  EXPECT_EQ(Labels()["TxtDuplicate"], "x1.0");
  driver.Frames(static_cast<int>(4.8f * 60));
  EXPECT_EQ(Level()["ball"]["duplicate"], 1);
  EXPECT_FALSE(driver.Until("object:X2", 0).ok);
  driver.Frames(static_cast<int>(0.4f * 60));
  EXPECT_EQ(Level()["ball"]["duplicate"], 2);
  EXPECT_EQ(Labels()["TxtDuplicate"], "x2.0");
  EXPECT_TRUE(driver.Until("object:X2", 0).ok) << "the speed-up is shown";
  driver.Frames(static_cast<int>((12.2f - (Time() - launch)) * 60));
  EXPECT_EQ(Level()["ball"]["duplicate"], 4);
  EXPECT_EQ(Labels()["TxtDuplicate"], "x4.0");
  // Once the volley is back the balls are at their normal speed again.
  ASSERT_TRUE(UntilTurnOver(120));
  EXPECT_EQ(Level()["ball"]["duplicate"], 1);
}

TEST_F(LevelTurn, TheTurnEndsWithOneStepAfterAPauseAndTheNextRowEntersAtTheTop) {
  Board board = Ceiling(90);
  for (int i = 81; i < 90; ++i) board.Set(i, 1, 50 + i);
  WriteLevels({board});
  WriteBalls({1});
  Start(1);
  ShootUp();
  // The ball is back: the turn has ended and the board waits before it moves.
  while (!Level()["turnEnded"].get<bool>()) driver.Frames(1);
  const float ended = Time();
  EXPECT_EQ(BoardY(), 0.f);
  driver.Frames(15);
  EXPECT_EQ(BoardY(), 0.f) << "still waiting after a quarter of a second";
  EXPECT_FALSE(Level()["endTurn"].get<bool>());
  ASSERT_TRUE(driver.Until("aiming", 5).ok);
  EXPECT_GE(Time() - ended, 0.3f + kStep / 3 - 0.02f);

  const Json level = Level();
  EXPECT_NEAR(BoardY(), -kStep, 1e-5f);
  EXPECT_EQ(level["slMoveNext"], 1);
  EXPECT_EQ(level["loaded"], 90);
  int entered = 0;
  for (const Json& o : level["objects"]) {
    const int stt = o["stt"];
    if (stt < 81) continue;
    ++entered;
    EXPECT_NEAR(o["pos"][1].get<float>(), 0.59f + 4 * 1.15f, 1e-4f) << "cell " << stt << " enters on the top row";
    EXPECT_NEAR(o["pos"][0].get<float>(), 4.6f - (stt - 81) * 1.15f, 1e-4f);
  }
  EXPECT_EQ(entered, 9);
  // The snapshot leaves out the row that stepped below the board.
  EXPECT_EQ(Player()["LevelInfo"]["HorizontalKey"], GameControll::SnapshotText(board.keys, 1));

  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(Level()["loaded"], 90) << "nothing more to enter";
  EXPECT_EQ(Level()["slMoveNext"], 2);
}

TEST_F(LevelTurn, AnEmptyBoardStepsOnUntilARowWithBricksHasEntered) {
  Board board(99);
  for (int i = 90; i < 99; ++i) board.Set(i, 1, 9000);
  WriteLevels({board});
  WriteBalls({1});
  Start(1);
  ShootUp();
  while (!Level()["turnEnded"].get<bool>()) driver.Frames(1);
  const float ended = Time();
  ASSERT_TRUE(driver.Until("aiming", 10).ok);
  const Json level = Level();
  EXPECT_EQ(level["slMoveNext"], 2) << "an empty row entered, so the board stepped again";
  EXPECT_EQ(level["loaded"], 99);
  EXPECT_NEAR(BoardY(), -2 * kStep, 1e-4f);
  EXPECT_GE(Time() - ended, 2 * (0.3f + kStep / 3) - 0.04f) << "each step waits 0.3 s and moves at 3 units/s";
  EXPECT_FALSE(driver.Until("won", 0).ok);
}

TEST_F(LevelTurn, BreakingTheLastBrickWinsAndUnlocksTheNextLevel) {
  Board first(81), second(81);
  first.Set(0, 4, 1, 1);
  second.Set(3, 2, 1, 5);
  WriteLevels({first, second});
  WriteBalls({1, 4});
  Start(1);
  ShootUp();
  ASSERT_TRUE(driver.Until("won", 10).ok);
  EXPECT_FALSE(driver.Until("lost", 0).ok);
  const Json level = Level();
  EXPECT_EQ(level["panel"], "PanelEndgame");
  EXPECT_EQ(level["labels"]["TxtInfo"], "Win");
  EXPECT_EQ(level["star"], 1);
  const Json player = Player();
  EXPECT_EQ(player["LevelInfo"]["LevelUnlock"], 2);
  EXPECT_EQ(player["LevelInfo"]["GameState"], 0);
  EXPECT_EQ(player["LevelStar"], Json::array({1}));
  EXPECT_TRUE(driver.Until("button:ButNext", 0).ok);

  driver.Click("ButNext");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  const Json next = Level();
  EXPECT_EQ(next["levelPlaying"], 2);
  EXPECT_EQ(next["levelBall"], 4);
  EXPECT_EQ(next["labels"]["TxtStage"], "Stage2");
  EXPECT_EQ(next["score"], 0);
  EXPECT_EQ(Ints(next["keys"]), second.keys);
  EXPECT_EQ(next["board"], Json::array({0.f, 0.f}));
  EXPECT_TRUE(next["panel"].is_null());
  EXPECT_EQ(Player()["LevelInfo"]["GameState"], 1);
}

TEST_F(LevelTurn, ABrickReachingTheBottomLineLosesAndTheContinueGivesOneSecondChance) {
  Board board(81);
  for (int c = 0; c < 9; ++c) board.Set(0, c, 1, 9000);
  WriteLevels({board});
  WriteBalls({1});
  Start(1);
  EXPECT_FALSE(driver.Until("object:Dangreous", 0).ok);
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_TRUE(driver.Until("object:Dangreous", 0).ok) << "the lowest row came near the bottom";
  ShootUp();
  ASSERT_TRUE(driver.Until("lost", 10).ok);
  EXPECT_EQ(Level()["panel"], "PanelContinue");
  EXPECT_EQ(Level()["labels"]["Title"], "Keep playing?");
  EXPECT_EQ(Player()["LevelInfo"]["GameState"], 0);
  EXPECT_FALSE(driver.Until("button:ButNext", 0).ok) << "a lost level offers no next level";

  // Once the step has finished, the second chance pushes the board back up four rows.
  while (Level()["stepping"].get<bool>()) driver.Frames(1);
  EXPECT_NEAR(BoardY(), -2 * kStep, 1e-4f);
  driver.Call("GameControll", "FinishAds", nullptr);
  ASSERT_TRUE(driver.Until("aiming", 5).ok);
  EXPECT_TRUE(Level()["panel"].is_null());
  EXPECT_NEAR(BoardY(), -2 * kStep + 4 * kStep, 1e-4f);
  EXPECT_EQ(Level()["slMoveNext"], -2);
  EXPECT_EQ(Player()["LevelInfo"]["GameState"], 1);
  // Eighteen empty cells stand for the rows below the level's first.
  const std::string key = Player()["LevelInfo"]["HorizontalKey"];
  EXPECT_EQ(key, GameControll::SnapshotText(board.keys, -2));

  // The next loss in this level goes straight to the result.
  for (int turn = 0; turn < 8 && !driver.Until("lost", 0).ok; ++turn) {
    ShootUp();
    ASSERT_TRUE(UntilTurnOver());
  }
  ASSERT_TRUE(driver.Until("lost", 1).ok);
  EXPECT_EQ(Level()["panel"], "PanelEndgame");

  driver.Click("ButReplay");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  const Json again = Level();
  EXPECT_EQ(again["slMoveNext"], 0);
  EXPECT_EQ(again["board"], Json::array({0.f, 0.f}));
  EXPECT_EQ(Ints(again["keys"]), board.keys);
  EXPECT_EQ(again["objects"].size(), 9u);
}

}  // namespace
