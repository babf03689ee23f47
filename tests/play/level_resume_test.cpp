// The saved board in play: quitting during a volley and starting again resumes the board as it
// stood before that volley; a resume after steps starts from the current bottom row; quitting on
// an empty board records the win.
#include <fstream>

#include "LevelFixture.h"
#include "play/GameControll.h"

namespace {

class LevelResume : public LevelFixture {
 protected:
  // Three rows of easy squares low on the board under a row of unbreakable ones.
  static Board Rows() {
    Board b(81);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 9; ++c) b.Set(r, c, 1, 1 + r);
    for (int c = 0; c < 9; ++c) b.Set(8, c, 1, 9000);
    return b;
  }
};

TEST_F(LevelResume, QuittingDuringAVolleyResumesTheBoardFromBeforeIt) {
  const Board board = Rows();
  WriteLevels({board});
  WriteBalls({12});
  for (int level : {0, 1}) {
    SCOPED_TRACE(level == 0 ? "resumed by the start-up's own choice" : "resumed through --level 1");
    std::filesystem::remove_all(dataDir());
    Start(1);
    const Json before = Level();
    Shoot({-1.5f, 0});
    // Quit once bricks have broken, with balls still out.
    while (Level()["score"].get<int>() == 0) driver.Frames(1);
    ASSERT_GT(Level()["ball"]["active"].get<int>(), 0);
    ASSERT_NE(Ints(Level()["keys"]), board.keys);
    Restart(level);
    const Json after = Level();
    EXPECT_EQ(Ints(after["keys"]), board.keys);
    EXPECT_EQ(Ints(after["values"]), board.values);
    EXPECT_EQ(after["score"], 0);
    EXPECT_EQ(after["levelPlaying"], 1);
    EXPECT_EQ(after["levelBall"], 12);
    EXPECT_EQ(after["posBallFirst"], before["posBallFirst"]);
    EXPECT_EQ(after["slMoveNext"], 0);
    EXPECT_EQ(after["objects"].size(), before["objects"].size());
    EXPECT_EQ(after["labels"]["TxtStage"], "Stage1");
    EXPECT_EQ(Player()["LevelInfo"]["GameState"], 1);
    GameApp::Stop();
  }
}

TEST_F(LevelResume, AfterThreeStepsTheResumedBoardStartsAtTheCurrentBottomRow) {
  // Two empty rows at the bottom, so that three steps lose nothing; then every other cell.
  Board board(90);
  for (int i = 18; i < 90; ++i) board.Set(i, i % 2 ? 1 : 0, 9000 + i);
  WriteLevels({board});
  WriteBalls({1});
  Start(1);
  for (int turn = 0; turn < 3; ++turn) {
    driver.Pointer(Phase::Down, {0, 0});
    driver.Pointer(Phase::Up, {0, 0});
    ASSERT_TRUE(UntilTurnOver());
  }
  ASSERT_EQ(Level()["slMoveNext"], 3);
  const float x = Level()["posBallFirst"][0];
  Restart(0);
  const Json level = Level();
  const std::vector<int32_t> rest(board.keys.begin() + 27, board.keys.end());
  EXPECT_EQ(Ints(level["keys"]), rest) << "former cell 27 is index 0";
  EXPECT_EQ(level["slMoveNext"], 0);
  EXPECT_EQ(level["loaded"], 63);
  EXPECT_EQ(level["board"], Json::array({0.f, 0.f}));
  // The launch point is stored in hundredths.
  EXPECT_NEAR(level["posBallFirst"][0].get<float>(), x, 0.011f);
  EXPECT_LE(level["maxScore"].get<int>(), 5 * 40 * 41) << "computed again from the cells that are left";
}

TEST_F(LevelResume, QuittingOnAnEmptyBoardRecordsTheWinWithoutThePanel) {
  Board first(81), second(81);
  first.Set(0, 4, 1, 1);
  second.Set(4, 4, 1, 3);
  WriteLevels({first, second});
  WriteBalls({1, 2});
  Start(1);
  ShootUp();
  while (Level()["score"].get<int>() == 0) driver.Frames(1);
  ASSERT_TRUE(Level()["panel"].is_null());
  GameApp::Stop();

  std::ifstream log(dataDir() / "analytics.jsonl");
  std::vector<std::string> names;
  for (std::string line; std::getline(log, line);) names.push_back(Json::parse(line)["name"]);
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], "game_win");
  EXPECT_EQ(names.back(), "game_win_level");

  // The next start opens the level that the win unlocked.
  Start(0);
  EXPECT_EQ(Player()["LevelInfo"]["LevelUnlock"], 2);
  EXPECT_EQ(Player()["LevelStar"], Json::array({1}));
  EXPECT_EQ(Level()["levelPlaying"], 2);
  EXPECT_EQ(Ints(Level()["keys"]), second.keys);
}

}  // namespace
