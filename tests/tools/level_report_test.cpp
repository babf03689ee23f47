// The checker's reading of the driver's state and its results table in docs/levels.md.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "BoardView.h"
#include "LevelReport.h"

namespace {

// Feeds hand-built driver state to BoardView and checks the rows, strength and danger it derives,
// then runs LevelReport on a real file in the temp directory. State lays out the level object the
// view reads, and the board tests vary its two lists and slMoveNext. The document tests write a
// file, update it and read it back, so they judge the text on disk.
nlohmann::json State(std::vector<int> keys, std::vector<int> values, int slMoveNext) {
  return {{"level",
           {{"keys", keys},
            {"values", values},
            {"slMoveNext", slMoveNext},
            {"levelBall", 5},
            {"otherBall", 2},
            {"score", 30},
            {"maxScore", 60},
            {"star", 1},
            {"posBallFirst", {1.5, -6.22}}}}};
}

TEST(BoardView, RowsCountFromTheVisibleBottomAsTheBoardSteps) {
  std::vector<int> keys(27, 0), values(27, 0);
  // Index 20 is in row 20 / 9 = 2 and index 9 in row 1. With slMoveNext at 1 both count one row
  // lower, so the view must give 1 and 0.
  keys[20] = 2;  // row 2 of the level, a double square
  values[20] = 4;
  keys[9] = 1;  // row 1
  values[9] = 3;
  keys[0] = 21;  // a pickup is not a brick
  std::string error;
  auto view = BoardView::FromState(State(keys, values, 1), &error);
  ASSERT_TRUE(view) << error;
  EXPECT_EQ(view->RowOf(9), 0);
  EXPECT_EQ(view->RowOf(20), 1);
  EXPECT_EQ(view->LowestRow(), 0);
  EXPECT_EQ(view->Bricks(), 2);
  // The double square counts twice: 2 * 4 + 3 = 11.
  EXPECT_EQ(view->Strength(), 11);
  EXPECT_EQ(view->launchX, 1.5);
  EXPECT_EQ(view->otherBall, 2);
  // The same bricks one step lower are more urgent.
  auto lower = BoardView::FromState(State(keys, values, 2), &error);
  ASSERT_TRUE(lower) << error;
  EXPECT_GT(lower->Danger(), view->Danger());
}

TEST(BoardView, StateWithoutTheLevelIsAnError) {
  std::string error;
  EXPECT_FALSE(BoardView::FromState({{"scene", "Main"}}, &error));
  EXPECT_NE(error.find("no level controller"), std::string::npos) << error;
  // Starts from a complete state and takes out one field, so the message has to name that field by
  // its path.
  nlohmann::json partial = State({1}, {1}, 0);
  partial["level"].erase("slMoveNext");
  EXPECT_FALSE(BoardView::FromState(partial, &error));
  EXPECT_NE(error.find("level.slMoveNext"), std::string::npos) << error;
}

class LevelReportDoc : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time off each other's file.
    path_ = (std::filesystem::temp_directory_path() / ("levels-" + std::to_string(getpid()) + ".md")).string();
  }
  void TearDown() override { std::filesystem::remove(path_); }
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // UpdateDoc opens the file.
  void Write(const std::string& text) { std::ofstream(path_) << text; }
  std::string Read() {
    std::stringstream text;
    text << std::ifstream(path_).rdbuf();
    return text.str();
  }
  std::string path_;
};

TEST_F(LevelReportDoc, ReplacesCheckedRowsKeepsOthersAndLeavesTheRestOfTheDocument) {
  // Row 2 has a new result and must be replaced, row 7 has none and must stay, and row 5 is new
  // and belongs between them.
  Write(std::string("# Levels\n\nintro\n\n") + LevelReport::kBegin + "\n| 2 | old two |\n| 7 | old seven |\n" +
        LevelReport::kEnd + "\n\nafter\n");
  LevelResult won{2, true, 6, 3, 120, 60, 1.0, ""};
  LevelResult lost{5, false, 4, 0, 0, 0, 1.0, "lost"};
  std::string error;
  ASSERT_TRUE(LevelReport::UpdateDoc(path_, QZ_ASSETS_DIR, {won, lost}, "Played by the test.", &error)) << error;
  const std::string doc = Read();
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // check.
  EXPECT_EQ(doc.rfind("# Levels\n\nintro\n\n", 0), 0u);
  EXPECT_NE(doc.find("\nafter\n"), std::string::npos);
  EXPECT_NE(doc.find("Played by the test."), std::string::npos);
  EXPECT_EQ(doc.find("old two"), std::string::npos);
  EXPECT_NE(doc.find("| 7 | old seven |"), std::string::npos);
  EXPECT_NE(doc.find(" | 6 | 3 | 120 / 60 |"), std::string::npos) << doc;
  EXPECT_NE(doc.find("| 5 | "), std::string::npos);
  EXPECT_NE(doc.find("not won: lost"), std::string::npos);
  // Rows stay in level order.
  EXPECT_LT(doc.find("| 2 | "), doc.find("| 5 | "));
  EXPECT_LT(doc.find("| 5 | "), doc.find("| 7 | "));
}

TEST_F(LevelReportDoc, DocumentWithoutMarkersIsRefused) {
  Write("# Levels\n");
  std::string error;
  EXPECT_FALSE(LevelReport::UpdateDoc(path_, QZ_ASSETS_DIR, {}, "", &error));
  EXPECT_NE(error.find("markers"), std::string::npos) << error;
  // A refused update must leave the file exactly as it was.
  EXPECT_EQ(Read(), "# Levels\n");
}

}  // namespace
