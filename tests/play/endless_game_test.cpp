// The endless mode played through the real game: a new game, the rows of each floor as the board
// steps, the continue and the game over, and the best score in the player record across a restart.
#include <algorithm>

#include "EndlessFixture.h"
#include "content/LevelMapText.h"
#include "engine/core/Scene.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"

namespace {

constexpr float kTopRowY = 0.59f + 4 * 1.15f;

class EndlessGame : public EndlessFixture {
 protected:
  // Fixed aims, by direction from the launch point, that a volley cycles through.
  void ShootCycle(int volley) {
    static const engine::Vector2 kAims[] = {{0, 1}, {-0.55f, 1}, {0.55f, 1}, {-1, 0.35f}, {1, 0.35f}};
    const Json p = Endless()["posBallFirst"];
    const engine::Vector2 from{p[0].get<float>(), p[1].get<float>()};
    Shoot(from + kAims[volley % 5] * 3.f);
  }

  // Every row of the lists belongs to the floor of its place: 72 empty cells, then floor f's row
  // at 72 + 9 (f - 1); its bricks carry f, its pickups their balls.
  void ExpectRowsOfTheirFloors(const Json& e) {
    const auto keys = Ints(e["keys"]), values = Ints(e["values"]);
    const int floor = e["curFloor"];
    ASSERT_EQ(keys.size(), 72u + 9u * floor);
    ASSERT_EQ(values.size(), keys.size());
    for (int f = 1; f <= floor; ++f)
      for (int n = 72 + 9 * (f - 1); n < 72 + 9 * f; ++n) {
        if (keys[n] >= 1 && keys[n] <= 10 && values[n] != f) {
          // A hit lowers the value it stores; it never raises it.
          EXPECT_LT(values[n], keys[n] == 2 ? 2 * f : f) << "cell " << n << " of floor " << f;
        }
        if (keys[n] == 21) {
          EXPECT_GE(values[n], 1) << "cell " << n;
        }
      }
  }
};

TEST_F(EndlessGame, ANewGameStartsWithOneBallAndOneRowOnTheTopRow) {
  Start();
  const Json e = Endless();
  EXPECT_EQ(e["curFloor"], 1);
  EXPECT_EQ(e["levelBall"], 1);
  EXPECT_EQ(e["floors"], 200);
  EXPECT_EQ(e["loaded"], 81);
  EXPECT_EQ(e["score"], 0);
  const auto keys = Ints(e["keys"]), values = Ints(e["values"]);
  ASSERT_EQ(keys.size(), 81u);
  EXPECT_TRUE(std::all_of(keys.begin(), keys.begin() + 72, [](int32_t k) { return k == 0; }));
  EXPECT_GE(std::count_if(keys.begin() + 72, keys.end(), [](int32_t k) { return k == 1; }), 1);
  for (int n = 72; n < 81; ++n) {
    if (keys[n] == 1) {
      EXPECT_EQ(values[n], 1);
    }
  }
  ASSERT_FALSE(e["objects"].empty());
  for (const Json& o : e["objects"]) {
    EXPECT_GE(o["stt"].get<int>(), 72);
    EXPECT_NEAR(o["pos"][1].get<float>(), kTopRowY, 1e-3);
  }
  EXPECT_EQ(e["labels"]["TxtStage"], "Stage:1");
  EXPECT_EQ(e["labels"]["TxtSllBallStart"], "x1");
  EXPECT_EQ(e["labels"]["BestScore"], "0");
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(EndlessGame, EachVolleyStepsTheBoardAndBringsTheNextFloorsRow) {
  Start();
  for (int volley = 0; volley < 6; ++volley) {
    SCOPED_TRACE("volley " + std::to_string(volley));
    const int before = Endless()["curFloor"];
    ShootCycle(volley);
    ASSERT_TRUE(UntilTurnOver());
    if (driver.Until("lost", 0).ok) break;
    const Json e = Endless();
    // A step over an empty board steps again at once, so a volley may bring more than one row.
    EXPECT_GT(e["curFloor"].get<int>(), before);
    EXPECT_EQ(e["lastFloor"], before);
    EXPECT_EQ(e["slMoveNext"].get<int>(), e["curFloor"].get<int>() - 1);
    EXPECT_EQ(e["loaded"].get<size_t>(), e["keys"].size());
    EXPECT_EQ(e["labels"]["TxtStage"], "Stage:" + std::to_string(e["curFloor"].get<int>()));
    ExpectRowsOfTheirFloors(e);
    // The snapshot that an undo reads is the board from the current bottom row up.
    const GameEndless& c = *GameEndless::instane;
    const auto keys = Ints(e["keys"]);
    const std::vector<int32_t> fromBottom(keys.begin() + 9 * c.slMoveNext, keys.end());
    EXPECT_EQ(LevelMapText::ParseReversedList(c.lastStrKeys), fromBottom);
  }
  // Level mode's lists are left alone.
  EXPECT_TRUE(GameControll::keysDim.empty());
}

TEST_F(EndlessGame, AGameOverKeepsTheBestScoreInThePlayerRecordAcrossARestart) {
  Start();
  int volley = 0, best = 0;
  auto playUntilLost = [&] {
    for (; volley < 400 && !driver.Until("lost", 0).ok; ++volley) {
      ShootCycle(volley);
      ASSERT_TRUE(UntilTurnOver()) << "volley " << volley;
      const Json e = Endless();
      best = std::max(best, e["score"].get<int>());
      ASSERT_EQ(e["endlessMaxScore"], best);
      ASSERT_EQ(e["labels"]["BestScore"], std::to_string(best));
      if (!driver.Until("lost", 0).ok) {
        ASSERT_EQ(e["recordBest"], best) << "the step's save stores the best";
      }
    }
  };
  playUntilLost();
  ASSERT_TRUE(driver.Until("lost", 0).ok) << "no game over in " << volley << " volleys";
  EXPECT_EQ(Endless()["panel"], "PanelContinue");
  EXPECT_GT(best, 0);

  // The continue pushes the board up four rows; the next loss goes straight to the result.
  driver.Call("GameEndless", "FinishAds", nullptr);
  ASSERT_TRUE(driver.Until("aiming", 5).ok);
  EXPECT_EQ(Endless()["slMoveNext"].get<int>(), Endless()["curFloor"].get<int>() - 1 - 4);
  playUntilLost();
  ASSERT_TRUE(driver.Until("lost", 0).ok);
  EXPECT_EQ(Endless()["panel"], "PanelEndgame");
  EXPECT_EQ(Player()["EndlessMaxScore"], best);

  Restart();
  const Json e = Endless();
  EXPECT_EQ(e["curFloor"], 1);
  EXPECT_EQ(e["score"], 0);
  EXPECT_EQ(e["endlessMaxScore"], best);
  EXPECT_EQ(e["labels"]["BestScore"], std::to_string(best));
  EXPECT_EQ(Player()["EndlessMaxScore"], best);
}

TEST_F(EndlessGame, EnteringTheSceneAgainReadsTheFloorTableOnce) {
  Start();
  engine::SceneManager::LoadScene(3);
  driver.Frames(2);
  ASSERT_TRUE(driver.Until("aiming", 3).ok);
  EXPECT_EQ(Endless()["floors"], 200);
  EXPECT_EQ(Endless()["curFloor"], 1);
}

}  // namespace
