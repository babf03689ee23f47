// Undo in level mode played through the real level scene: its price, and what it takes back. The
// volley in flight is called home and the board, the score, the launch point and the ball counts
// return to the snapshot of the turn's start, also after the board has stepped.
#include <map>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "play/GameControll.h"

namespace {

class UndoLevel : public SkillFixture {
 protected:
  // Easy bricks and a pickup in the path of a volley to the left, under an unbreakable ceiling.
  static Board Field(int cells = 81) {
    Board b = Ceiling(cells);
    for (int c = 0; c < 9; ++c) b.Set(3, c, 1, 2 + c % 3);
    b.Set(1, 6, 21, 1).Set(5, 5, 1, 30);
    return b;
  }
  // Every object on the board by cell: its number and where it stands.
  static std::map<int, std::pair<int, engine::Vector2>> Objects(const Json& level) {
    std::map<int, std::pair<int, engine::Vector2>> out;
    for (const Json& o : level["objects"])
      out[o["stt"]] = {o.value("value", 0), {o["pos"][0].get<float>(), o["pos"][1].get<float>()}};
    return out;
  }
  static constexpr engine::Vector2 kAim{-2.3f, -2.86f};  // the pickup of the field, then row 3
  // Shoots at the field's pickup and waits until the volley has taken it and broken two bricks.
  void ShootAndBreak() {
    const Json start = Level();
    Shoot(kAim);
    for (int frame = 0; frame < 600; ++frame) {
      const Json level = Level();
      if (level["score"].get<int>() > start["score"].get<int>() + 10 && level["otherBall"] > start["otherBall"])
        return;
      driver.Frames(1);
    }
    FAIL() << "the volley broke nothing";
  }
};

TEST_F(UndoLevel, UndoCostsAHundredCoinsAndIsRefusedWithFewer) {
  struct Case {
    int golds;
    bool undone;
    int goldsAfter;
  };
  WriteLevels({Field()});
  WriteBalls({30});
  for (const Case c : {Case{99, false, 99}, Case{100, true, 0}, Case{250, true, 150}}) {
    SCOPED_TRACE(std::to_string(c.golds) + " coins");
    std::filesystem::remove_all(dataDir());
    Start(1);
    SetWallet(c.golds, {0, 0, 0});
    StandInShop();
    ShootAndBreak();
    Use("UnDo");
    const Json level = Level();
    EXPECT_EQ(ShopOpen(), !c.undone);
    EXPECT_EQ(Golds(), c.goldsAfter);
    EXPECT_EQ(level["score"] == 0, c.undone);
    EXPECT_EQ(level["shotBall"].get<bool>(), !c.undone) << "a refused undo leaves the volley running";
    EXPECT_EQ(Achieved(AchieveType::UseBackItemNum), c.undone ? 1 : 0);
    GameApp::Stop();
  }
}

TEST_F(UndoLevel, UndoDuringAVolleyRestoresTheBoardAsTheTurnBegan) {
  const Board board = Field();
  WriteLevels({board});
  WriteBalls({30});
  Start(1);
  SetWallet(100, {0, 0, 0});
  const Json before = Level();
  ShootAndBreak();
  ASSERT_NE(Ints(Level()["keys"]), board.keys);

  driver.Click("ButtonUnDo");
  driver.Frames(1);
  const Json after = Level();
  EXPECT_EQ(Ints(after["keys"]), board.keys);
  EXPECT_EQ(Ints(after["values"]), board.values);
  EXPECT_EQ(Objects(after), Objects(before));
  EXPECT_EQ(after["score"], 0);
  EXPECT_EQ(after["labels"]["TxtScore"], "0");
  EXPECT_EQ(after["otherBall"], 0) << "the pickup's ball is taken back with it";
  EXPECT_EQ(after["levelBall"], 30);
  EXPECT_EQ(after["posBallFirst"], before["posBallFirst"]);
  EXPECT_EQ(after["ball"]["posEnd"], before["posBallFirst"]);
  EXPECT_EQ(after["ball"]["active"], 0);
  EXPECT_EQ(after["ball"]["duplicate"], 1);
  EXPECT_EQ(after["slMoveNext"], 0);
  EXPECT_TRUE(after["turnEnded"].get<bool>());
  EXPECT_EQ(after["labels"]["TxtSllBallStart"], "x30");
  EXPECT_EQ(Golds(), 0);

  // The board stays as it is: no end of turn, no step.
  driver.Frames(90);
  EXPECT_EQ(Ints(Level()["keys"]), board.keys);
  EXPECT_EQ(Level()["board"], before["board"]);

  // The player may launch again at once.
  Shoot(kAim);
  EXPECT_TRUE(Level()["shotBall"].get<bool>());
  EXPECT_EQ(Level()["totalBallNow"], 30);
}

TEST_F(UndoLevel, AfterStepsUndoRestoresTheBoardFromItsCurrentBottomRow) {
  // Two empty rows below, so that two steps lose nothing.
  Board board(99);
  for (int c = 0; c < 9; ++c) board.Set(10, c, 1, 9000);
  for (int c = 0; c < 9; ++c)
    if (c != 4) board.Set(5, c, 1, 2 + c % 3);
  board.Set(3, 6, 21, 1).Set(7, 5, 1, 30);
  WriteLevels({board});
  WriteBalls({30});
  Start(1);
  SetWallet(100, {0, 0, 0});
  for (int turn = 0; turn < 2; ++turn) {
    // Straight up through the empty middle column of the low rows: nothing but the ceiling is hit.
    Shoot({0.f, 3.f});
    ASSERT_TRUE(UntilTurnOver());
  }
  const Json before = Level();
  ASSERT_EQ(before["slMoveNext"], 2);
  ShootAndBreak();
  Use("UnDo");
  driver.Frames(1);

  const Json after = Level();
  const std::vector<int32_t> keys = Ints(before["keys"]), values = Ints(before["values"]);
  EXPECT_EQ(Ints(after["keys"]), std::vector<int32_t>(keys.begin() + 18, keys.end()));
  EXPECT_EQ(Ints(after["values"]), std::vector<int32_t>(values.begin() + 18, values.end()));
  EXPECT_EQ(after["slMoveNext"], 0);
  // Every object stands where it stood as the turn began, give or take the step's rounding.
  const auto was = Objects(before), now = Objects(after);
  ASSERT_EQ(now.size(), was.size());
  for (const auto& [stt, object] : now) {
    ASSERT_TRUE(was.count(stt + 18)) << stt;
    const auto& old = was.at(stt + 18);
    EXPECT_EQ(object.first, old.first) << stt;
    EXPECT_NEAR(object.second.x, old.second.x, 1e-4f) << stt;
    EXPECT_NEAR(object.second.y, old.second.y, 0.05f) << stt;
  }

  // The next step's snapshot counts from the undo on.
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(Level()["slMoveNext"], 1);
  EXPECT_EQ(Player()["LevelInfo"]["HorizontalKey"], GameControll::SnapshotText(Ints(Level()["keys"]), 1));
}

}  // namespace
