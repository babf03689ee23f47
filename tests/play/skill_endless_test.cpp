// The boosters, the recall and the extra balls for an ad in endless mode, played through the real
// endless scene on the shipped floor table: the same paying and the same effects as in level mode,
// and extra balls from an ad that stay for the rest of the game.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "EndlessFixture.h"
#include "config/Configure.h"
#include "player/GameData.h"

namespace {

class SkillEndless : public EndlessFixture {
 protected:
  void SetWallet(int golds, std::vector<int> goods) {
    MsgPlayer& record = *GameData::instance->playerData;
    record.Golds = golds;
    record.GoodsCount = std::move(goods);
    Use("RefreshSkill");
  }
  Json Use(const std::string& op, const Json& args = nullptr) { return driver.Call("GameEndless", op, args); }
  // Plays straight up until the board holds bricks of floor 4 or more.
  void PlayToFloor(int floor) {
    while (Endless()["curFloor"].get<int>() < floor) {
      const Json p = Endless()["posBallFirst"];
      Shoot({p[0].get<float>(), 0.f});
      ASSERT_TRUE(UntilTurnOver());
      ASSERT_FALSE(driver.Until("lost", 0).ok);
    }
  }
  // The bricks on the board by cell: their number.
  std::map<int, int> Bricks() const {
    std::map<int, int> out;
    const Json objects = Endless()["objects"];
    for (const Json& o : objects)
      if (o["pool"] != "plusBallPooler" && o.contains("value")) out[o["stt"]] = o["value"];
    return out;
  }
};

TEST_F(SkillEndless, TheBombTakesAQuarterFromEveryBrickOfTheEndlessBoard) {
  Start();
  PlayToFloor(5);
  SetWallet(80, {0, 0, 0});
  const std::map<int, int> before = Bricks();
  ASSERT_FALSE(before.empty());
  Use("ButtonBomb");
  driver.Frames(1);
  EXPECT_EQ(GameData::instance->playerData->Golds, 5) << "bought at its price";
  const std::map<int, int> after = Bricks();
  const Json keys = Endless()["keys"], values = Endless()["values"];
  for (const auto& [stt, value] : before) {
    const int expected = value < 3 ? 0 : value - static_cast<int>(std::ceil(value / 4.f));
    SCOPED_TRACE("cell " + std::to_string(stt) + " showing " + std::to_string(value));
    if (expected == 0) {
      EXPECT_EQ(after.count(stt), 0u);
      EXPECT_EQ(keys[stt], 0);
    } else {
      ASSERT_EQ(after.count(stt), 1u);
      EXPECT_EQ(after.at(stt), expected);
    }
  }
  // The turn ends without a step: the floor stays.
  const int floor = Endless()["curFloor"];
  driver.Frames(60);
  EXPECT_EQ(Endless()["curFloor"], floor);
}

TEST_F(SkillEndless, TheLandmineBlowsAwayTheLowestRowOnly) {
  Start();
  PlayToFloor(4);
  SetWallet(0, {0, 0, 1});
  // The lowest row holding a brick, by the bricks' heights.
  float lowest = 100;
  const Json before = Endless()["objects"];
  for (const Json& o : before)
    if (o["pool"] != "plusBallPooler") lowest = std::min(lowest, o["pos"][1].get<float>());
  Use("ButtonLandmine");
  driver.Frames(3);
  int left = 0, above = 0;
  const Json after = Endless()["objects"];
  for (const Json& o : after) {
    if (o["pool"] == "plusBallPooler") continue;
    if (std::abs(o["pos"][1].get<float>() - lowest) < 0.01f)
      ++left;
    else
      ++above;
  }
  EXPECT_EQ(left, 0);
  EXPECT_GT(above, 0);
  EXPECT_EQ(GameData::instance->playerData->GoodsCount[2], 0);
}

TEST_F(SkillEndless, TheRecallEndsTheVolleyAndTheBoardStepsToTheNextFloor) {
  Start();
  PlayToFloor(3);
  // A multiple makes the volley long enough to call back.
  SetWallet(0, {0, 1, 0});
  Use("ButtonMultiple");
  const int floor = Endless()["curFloor"];
  const Json p = Endless()["posBallFirst"];
  Shoot({p[0].get<float>() + 1.f, 0.f});
  driver.Frames(40);
  const int released = Endless()["ballShooted"];
  ASSERT_LT(released, Endless()["totalBallNow"].get<int>());
  driver.Click("ButtonBallComeBack");
  ASSERT_TRUE(UntilTurnOver(10));
  EXPECT_EQ(Endless()["ballShooted"], released);
  EXPECT_EQ(Endless()["curFloor"], floor + 1);
}

TEST_F(SkillEndless, ExtraBallsFromAnAdStayForTheRestOfTheGame) {
  // Ads that load at once and run to their end.
  ads.instant = true;
  ads.fillRate = 1;
  Start();
  // The offer stands beside the boosters, open between turns.
  PlayToFloor(2);
  driver.Click("ButtonPlayAdAddedBall");
  for (int frame = 0; frame < 120 && Endless()["adRewardBall"] == 0; ++frame) driver.Frames(1);
  ASSERT_EQ(Endless()["adRewardBall"], 30);
  for (int volley = 0; volley < 2; ++volley) {
    const Json p = Endless()["posBallFirst"];
    Shoot({p[0].get<float>(), 0.f});
    EXPECT_EQ(Endless()["totalBallNow"], Endless()["levelBall"].get<int>() + Endless()["otherBall"].get<int>() + 30);
    ASSERT_TRUE(UntilTurnOver());
    EXPECT_EQ(Endless()["adRewardBall"], 30);
  }
}

}  // namespace
