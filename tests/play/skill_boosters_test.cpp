// The three boosters of level mode played through the real level scene: paying (the goods count
// first, then coins at the booster's price, refused without either), the badges that show the
// count or the price, the bomb's damage table, the landmine's choice of brick, and the multiple.
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "play/GameControll.h"

namespace {

class SkillBoosters : public SkillFixture {};

struct PayCase {
  const char* op;
  int index;
  int goods, golds;
  int goodsAfter, goldsAfter;
  bool used;
};

TEST_F(SkillBoosters, ABoosterSpendsItsCountFirstThenCoinsAtItsPriceAndIsRefusedWithNeither) {
  // One brick low on the board: the bomb dents it, the landmine blows it away.
  Board board = Ceiling();
  board.Set(2, 4, 1, 10);
  const int cell = 9 * 2 + 4;
  const PayCase cases[] = {
      {"ButtonBomb", 0, 2, 500, 1, 500, true},   {"ButtonBomb", 0, 0, 80, 0, 5, true},
      {"ButtonBomb", 0, 0, 74, 0, 74, false},    {"ButtonMultiple", 1, 1, 0, 0, 0, true},
      {"ButtonMultiple", 1, 0, 50, 0, 0, true},  {"ButtonMultiple", 1, 0, 49, 0, 49, false},
      {"ButtonLandmine", 2, 0, 100, 0, 0, true}, {"ButtonLandmine", 2, 0, 99, 0, 99, false},
  };
  WriteLevels({board});
  WriteBalls({3});
  for (const PayCase& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " with " + std::to_string(c.goods) + " held and " + std::to_string(c.golds) +
                 " coins");
    std::filesystem::remove_all(dataDir());
    Start(1);
    std::vector<int> goods{5, 5, 5};
    goods[c.index] = c.goods;
    SetWallet(c.golds, goods);
    StandInShop();
    Use(c.op);
    driver.Frames(1);
    EXPECT_EQ(ShopOpen(), !c.used) << "the shop opens when the booster cannot be paid";

    const Json level = Level();
    const bool changed = level["values"][cell] != 10 || level["keys"][cell] != 1 || level["skillBall"] != 0;
    EXPECT_EQ(changed, c.used);
    EXPECT_EQ(Goods()[c.index], c.goodsAfter);
    EXPECT_EQ(Golds(), c.goldsAfter);
    const std::vector<AchieveType> useEvents{AchieveType::UseBombNum, AchieveType::UseMultipleNum,
                                             AchieveType::UseLandmineNum};
    EXPECT_EQ(Achieved(useEvents[c.index]), c.used ? 1 : 0);
    EXPECT_EQ(Skill()["isSkill"], c.used && c.index != 1) << "the bomb and the landmine end the turn themselves";
    // The end of that turn clears the flag before the next game of this process.
    driver.Frames(60);
    GameApp::Stop();
  }
}

TEST_F(SkillBoosters, EachButtonShowsItsCountOrWhenEmptyItsPrice) {
  WriteLevels({Ceiling()});
  WriteBalls({3});
  Start(1);
  struct Shown {
    int count;
    const char* countText;
  };
  for (const std::vector<int>& goods : {std::vector<int>{0, 1, 3}, std::vector<int>{2, 0, 0}}) {
    SetWallet(0, goods);
    const Json badges = Skill()["badges"];
    const char* prices[] = {"75", "50", "100"};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(badges[i]["name"].get<std::string>() + " with " + std::to_string(goods[i]));
      EXPECT_EQ(badges[i]["count"]["shown"], goods[i] > 0);
      EXPECT_EQ(badges[i]["count"]["text"], "x" + std::to_string(goods[i]));
      EXPECT_EQ(badges[i]["price"]["shown"], goods[i] < 1);
      EXPECT_EQ(badges[i]["price"]["text"], prices[i]);
    }
  }
  // A booster used redraws its own badge: the last bomb gone, its price appears.
  SetWallet(0, {1, 0, 0});
  Use("ButtonBomb");
  EXPECT_FALSE(Skill()["badges"][0]["count"]["shown"].get<bool>());
  EXPECT_TRUE(Skill()["badges"][0]["price"]["shown"].get<bool>());
}

TEST_F(SkillBoosters, TheBombTakesAQuarterRoundedUpFromEveryBrickAndBreaksThoseBelowThree) {
  struct Cell {
    int code, value;
    int valueAfter, codeAfter;
  };
  // One brick per column of row 3; the double-strength square shows twice its cell value.
  const Cell row[9] = {{1, 10, 7, 1},   {1, 4, 3, 1}, {1, 2, 0, 0}, {1, 3, 2, 1}, {1, 1, 0, 0},
                       {1, 100, 75, 1}, {2, 5, 7, 1}, {3, 8, 6, 3}, {8, 8, 6, 8}};
  Board board = Ceiling();
  for (int c = 0; c < 9; ++c) board.Set(3, c, row[c].code, row[c].value);
  WriteLevels({board});
  WriteBalls({3});
  Start(1);
  SetWallet(0, {1, 0, 0});
  const float boardY = Level()["board"][1];
  Use("ButtonBomb");
  EXPECT_TRUE(driver.Until("object:SkillBomb", 0).ok) << "the bomb's flash is on show";

  Json level = Level();
  for (int c = 0; c < 9; ++c) {
    SCOPED_TRACE("column " + std::to_string(c));
    EXPECT_EQ(level["values"][27 + c], row[c].valueAfter);
    EXPECT_EQ(level["keys"][27 + c], row[c].codeAfter);
  }
  EXPECT_EQ(level["values"][72 + 4], 6750) << "the ceiling too";
  // The two bricks that broke scored one and two increments.
  EXPECT_EQ(level["score"], 10 + 20);
  EXPECT_EQ(Labels()["TxtScore"], "30");

  // The turn ends after half a second without a step of the board; the flash has gone.
  driver.Frames(60);
  level = Level();
  EXPECT_EQ(level["slMoveNext"], 0);
  EXPECT_EQ(level["board"][1].get<float>(), boardY);
  EXPECT_FALSE(Skill()["isSkill"].get<bool>()) << "the end of the turn has honoured it";
  EXPECT_TRUE(driver.Until("aiming", 0).ok);
  EXPECT_FALSE(driver.Until("object:SkillBomb", 0).ok);
  // The snapshot holds the damaged board.
  EXPECT_EQ(Player()["LevelInfo"]["HorizontalValue"], GameControll::SnapshotText(Ints(level["values"]), 0));
}

TEST_F(SkillBoosters, ABombThatBreaksTheLastBricksWinsTheLevel) {
  Board board(81);
  board.Set(2, 1, 1, 2).Set(5, 6, 1, 1);
  WriteLevels({board, Board(81)});
  WriteBalls({3, 3});
  Start(1);
  SetWallet(0, {1, 0, 0});
  Use("ButtonBomb");
  EXPECT_FALSE(driver.Until("won", 0.4f).ok) << "the turn ends after half a second";
  ASSERT_TRUE(driver.Until("won", 1).ok);
  EXPECT_EQ(Player()["LevelInfo"]["LevelUnlock"], 2);
}

TEST_F(SkillBoosters, TheLandmineDetonatesTheLowestRowsFirstBrickFromColumnZero) {
  Board board = Ceiling();
  board.Set(2, 3, 1, 40).Set(2, 7, 1, 40).Set(5, 3, 1, 40);
  WriteLevels({board});
  WriteBalls({3});
  Start(1);
  SetWallet(0, {0, 0, 1});
  Use("ButtonLandmine");
  EXPECT_TRUE(driver.Until("aiming", 0).ok) << "the player may aim again at once";
  driver.Frames(2);

  const Json level = Level();
  EXPECT_EQ(level["keys"][9 * 2 + 3], 0);
  EXPECT_EQ(level["keys"][9 * 2 + 7], 0) << "the row blast takes the rest of the row";
  EXPECT_EQ(level["keys"][9 * 5 + 3], 1) << "the rows above stay";
  EXPECT_EQ(level["score"], 10 + 20);
  // The detonated brick scored first: its popup shows one increment where column 3 stood.
  bool first = false;
  for (const Json& o : driver.Tree())
    if (o["name"] == "Score" && o.value("text", "") == "10")
      first = std::abs(o["x"].get<float>() - ColumnX(3)) < 0.01f;
  EXPECT_TRUE(first);

  // No step follows: the landmine has ended the turn.
  driver.Frames(90);
  EXPECT_EQ(Level()["slMoveNext"], 0);
  EXPECT_EQ(Goods()[2], 0);
}

TEST_F(SkillBoosters, ALandmineOnARowWithoutBricksIsSpentAndTheTurnStillEnds) {
  // An extra-ball pickup is all the visible board holds; the bricks are still to enter.
  Board board(90);
  board.Set(2, 4, 21, 1);
  for (int i = 81; i < 90; ++i) board.Set(i, 1, 9000);
  WriteLevels({board});
  WriteBalls({3});
  Start(1);
  SetWallet(0, {0, 0, 1});
  Use("ButtonLandmine");
  EXPECT_EQ(Goods()[2], 0);
  EXPECT_EQ(Level()["score"], 0);
  // With no brick on the board the end of the turn steps it, as after a volley.
  driver.Frames(120);
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  const Json level = Level();
  EXPECT_EQ(level["slMoveNext"], 1);
  EXPECT_EQ(level["keys"][9 * 2 + 4], 21) << "the pickup is still there";
}

TEST_F(SkillBoosters, TwoMultiplesInOneTurnGiveAHundredBallsForThatVolleyOnly) {
  WriteLevels({Ceiling()});
  WriteBalls({3});
  Start(1);
  // The first from the count, the second bought.
  SetWallet(50, {0, 1, 0});
  Use("ButtonMultiple");
  Use("ButtonMultiple");
  EXPECT_EQ(Goods()[1], 0);
  EXPECT_EQ(Golds(), 0);
  EXPECT_EQ(Level()["skillBall"], 100);
  EXPECT_EQ(Labels()["TxtSllBallStart"], "x3+100");
  EXPECT_EQ(Level()["ball"]["ballEndShow"], 103);

  ShootUp();
  EXPECT_EQ(Level()["totalBallNow"], 103);
  ASSERT_TRUE(UntilTurnOver(120));
  EXPECT_EQ(Level()["skillBall"], 0);
  ShootUp();
  EXPECT_EQ(Level()["totalBallNow"], 3);
}

TEST_F(SkillBoosters, ABombAfterAMultipleDropsItsExtraBallsBeforeTheyAreLaunched) {
  WriteLevels({Ceiling()});
  WriteBalls({3});
  Start(1);
  SetWallet(0, {1, 1, 0});
  Use("ButtonMultiple");
  ASSERT_EQ(Level()["skillBall"], 50);
  Use("ButtonBomb");
  EXPECT_EQ(Level()["skillBall"], 0);
  ASSERT_TRUE(driver.Until("aiming", 1).ok);
  ShootUp();
  EXPECT_EQ(Level()["totalBallNow"], 3);
}

TEST_F(SkillBoosters, ClearingThreeRowsBlowsTheLowestOneAfterAnotherAndThenTheBoardSteps) {
  Board board = Ceiling();
  for (int r = 1; r <= 4; ++r) board.Set(r, r, 1, 500);
  WriteLevels({board});
  WriteBalls({3});
  Start(1);
  Use("ClearThree");
  auto cellsLeft = [&] {
    const Json keys = Level()["keys"];
    int left = 0;
    for (int r = 1; r <= 4; ++r) left += keys[9 * r + r] != 0;
    return left;
  };
  driver.Frames(2);
  EXPECT_EQ(cellsLeft(), 3) << "the first row goes at once";
  driver.Frames(25);
  EXPECT_EQ(cellsLeft(), 2) << "the next after 0.3 s";
  driver.Frames(18);
  EXPECT_EQ(cellsLeft(), 1) << "the third after 0.6 s";
  EXPECT_EQ(Level()["keys"][9 * 4 + 4], 1) << "the fourth row stays";
  // Then the turn ends after 0.8 s, and with no booster flag the board steps.
  for (int frame = 0; frame < 180 && Level()["slMoveNext"] == 0; ++frame) driver.Frames(1);
  EXPECT_EQ(Level()["slMoveNext"], 1);
  EXPECT_EQ(Level()["score"], 10 + 20 + 30) << "the increments run on from the turn's own";
}

TEST_F(SkillBoosters, TheSceneButtonsUseTheBoostersBetweenTurns) {
  Board board = Ceiling();
  board.Set(3, 0, 1, 10).Set(5, 0, 1, 10);
  WriteLevels({board});
  WriteBalls({1});
  Start(1);
  // The buttons are offered once the first volley is back.
  EXPECT_FALSE(Skill()["badges"][0]["offered"].get<bool>());
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_TRUE(Skill()["badges"][0]["offered"].get<bool>());
  SetWallet(0, {1, 1, 1});
  driver.Click("ButtonMultiple");
  EXPECT_EQ(Level()["skillBall"], 50);
  driver.Click("ButtonBomb");
  EXPECT_EQ(Goods(), (std::vector<int>{0, 0, 1}));
  ASSERT_TRUE(driver.Until("aiming", 1).ok);
  driver.Click("ButtonLandmine");
  EXPECT_EQ(Goods(), (std::vector<int>{0, 0, 0}));
}

}  // namespace
