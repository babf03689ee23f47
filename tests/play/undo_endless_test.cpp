// Undo in endless mode played through the real endless scene: for 100 coins the volley in flight
// is taken back from the snapshot in memory, with the score and the floor of the last touch press.
#include <string>
#include <vector>

#include "EndlessFixture.h"
#include "player/GameData.h"

namespace {

class UndoEndless : public EndlessFixture {
 protected:
  void SetGolds(int golds) { GameData::instance->playerData->Golds = golds; }
  // Two volleys straight up, then one of 50 balls more into the board; waits until it has scored.
  Json PlayAndShootAgain() {
    for (int volley = 0; volley < 2; ++volley) {
      const Json p = Endless()["posBallFirst"];
      Shoot({p[0].get<float>(), 0.f});
      EXPECT_TRUE(UntilTurnOver());
    }
    GameData::instance->playerData->GoodsCount = {0, 1, 0};
    driver.Call("GameEndless", "ButtonMultiple", nullptr);
    const Json before = Endless();
    Shoot({-2.f, 0.f});
    for (int frame = 0; frame < 900 && Endless()["score"] == before["score"]; ++frame) driver.Frames(1);
    EXPECT_NE(Endless()["score"], before["score"]) << "the volley broke nothing";
    return before;
  }
};

TEST_F(UndoEndless, UndoRestoresTheBoardTheScoreAndTheFloorOfTheLastPress) {
  Start();
  SetGolds(100);
  const Json before = PlayAndShootAgain();
  driver.Click("ButtonUnDo");
  driver.Frames(1);

  const Json after = Endless();
  const int s = 9 * before["slMoveNext"].get<int>();
  const std::vector<int32_t> keys = Ints(before["keys"]), values = Ints(before["values"]);
  EXPECT_EQ(Ints(after["keys"]), std::vector<int32_t>(keys.begin() + s, keys.end()));
  EXPECT_EQ(Ints(after["values"]), std::vector<int32_t>(values.begin() + s, values.end()));
  EXPECT_EQ(after["slMoveNext"], 0);
  EXPECT_EQ(after["score"], before["score"]);
  EXPECT_EQ(after["curFloor"], before["curFloor"]);
  EXPECT_EQ(after["labels"]["TxtScore"], before["labels"]["TxtScore"]);
  EXPECT_EQ(after["labels"]["TxtStage"], before["labels"]["TxtStage"]);
  EXPECT_EQ(after["posBallFirst"], before["posBallFirst"]);
  EXPECT_EQ(after["ball"]["active"], 0);
  EXPECT_EQ(after["objects"].size(), before["objects"].size());
  EXPECT_EQ(GameData::instance->playerData->Golds, 0);

  // The game goes on from there: the next volley steps the board to the next floor.
  Shoot({0.f, 0.f});
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(Endless()["curFloor"], before["curFloor"].get<int>() + 1);
}

TEST_F(UndoEndless, AnUndoBetweenTurnsTakesTheFloorBackToTheOneOfTheLastPress) {
  Start();
  SetGolds(100);
  Shoot({0.f, 0.f});
  ASSERT_TRUE(UntilTurnOver());
  const Json stepped = Endless();
  ASSERT_EQ(stepped["curFloor"], 2);
  ASSERT_EQ(stepped["lastFloor"], 1);
  driver.Call("GameEndless", "UnDo", nullptr);
  const Json after = Endless();
  EXPECT_EQ(after["curFloor"], 1);
  EXPECT_EQ(after["labels"]["TxtStage"], "Stage:1");
  EXPECT_EQ(after["score"], stepped["lastScore"]);
  // The board itself is the one that stands: the snapshot was taken after the step.
  const int s = 9 * stepped["slMoveNext"].get<int>();
  const std::vector<int32_t> keys = Ints(stepped["keys"]);
  EXPECT_EQ(Ints(after["keys"]), std::vector<int32_t>(keys.begin() + s, keys.end()));
}

TEST_F(UndoEndless, UndoWithFewerThanAHundredCoinsChangesNothing) {
  Start();
  SetGolds(99);
  PlayAndShootAgain();
  const Json flying = Endless();
  driver.Call("GameEndless", "UnDo", nullptr);
  EXPECT_EQ(GameData::instance->playerData->Golds, 99);
  EXPECT_EQ(Endless()["score"], flying["score"]);
  EXPECT_TRUE(Endless()["shotBall"].get<bool>() || Endless()["ball"]["active"].get<int>() > 0);
}

}  // namespace
