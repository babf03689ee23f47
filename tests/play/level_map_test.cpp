// The level map text: cutting out a level's section, parsing its two lists, the snapshot text
// the save writes in the same format, the three-star score and the slider's aim.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelMapText.h"
#include "engine/EngineTest.h"
#include "engine/core/GameObject.h"
#include "play/GameControll.h"

namespace {

using Lists = std::vector<std::string>;

// Sections "L=keys.values" with the two-character line break, in the order given.
std::string File(const std::vector<std::pair<int, std::string>>& sections) {
  std::string text;
  for (const auto& [level, body] : sections) text += std::to_string(level) + "=" + body + "\r\n";
  return text;
}

TEST(LevelMapCut, ASectionEndsTwoCharactersBeforeTheNextLevelsHeader) {
  const std::string file = File({{98, "1,2.3,4"}, {99, "5,6,7.8,9,10"}, {100, "11.12"}});
  EXPECT_EQ(LevelMapText::CutSection(file, 98), (Lists{"1,2", "3,4"}));
  EXPECT_EQ(LevelMapText::CutSection(file, 99), (Lists{"5,6,7", "8,9,10"}));
}

TEST(LevelMapCut, AMultipleOfAHundredRunsToTheEndOnlyWhenItIsTheLastSection) {
  // The last section of its file: the end of the file less the line break.
  EXPECT_EQ(LevelMapText::CutSection(File({{100, "1,2.3,4"}}), 100), (Lists{"1,2", "3,4"}));
  // Followed by the next level (file 2 holds 100 to 199 in ascending order): it must not swallow it.
  const std::string file2 = File({{100, "1,2.3,4"}, {101, "5.6"}, {102, "7.8"}});
  EXPECT_EQ(LevelMapText::CutSection(file2, 100), (Lists{"1,2", "3,4"}));
  EXPECT_EQ(LevelMapText::CutSection(file2, 101), (Lists{"5", "6"}));
}

TEST(LevelMapCut, MissingOrBrokenSectionsGiveNothing) {
  const std::string file = File({{1, "1,2.3,4"}, {2, "no lists here"}, {3, "5.6"}});
  EXPECT_EQ(LevelMapText::CutSection(file, 4), std::nullopt) << "no header";
  EXPECT_EQ(LevelMapText::CutSection(file, 3), std::nullopt) << "no next header and not a multiple of 100";
  EXPECT_EQ(LevelMapText::CutSection(file, 2), std::nullopt) << "no '.' between the lists";
  EXPECT_EQ(LevelMapText::CutSection("", 1), std::nullopt);
}

TEST(LevelMapCut, AHeaderCountsOnlyAtTheStartOfALineAndLfReadsLikeCrlf) {
  const struct {
    const char* name;
    std::string file;
    int level;
    std::optional<Lists> lists;
    const char* why;  // part of the reason when there are no lists
  } cases[] = {
      // Without "5=", the search must not land inside "15=" and play level 15's board.
      {"header inside another", File({{4, "1.2"}, {15, "7.8"}, {16, "0.0"}}), 5, std::nullopt,
       "no section header \"5=\""},
      {"next header inside another", File({{5, "1.2"}, {16, "7.8"}}), 5, std::nullopt, "\"6=\" after level 5"},
      {"lf line ends", "5=1,2.3,4\n6=5.6\n", 5, Lists{"1,2", "3,4"}, ""},
      {"lf, last of its file", "99=1.2\n100=1,2.3,4\n", 100, Lists{"1,2", "3,4"}, ""},
      {"no line break at the end", "100=1,2.3,4", 100, Lists{"1,2", "3,4"}, ""},
      {"no key list", File({{5, ".3,4"}, {6, "0.0"}}), 5, std::nullopt, "no key list"},
      {"no value list", File({{5, "1,2."}, {6, "0.0"}}), 5, std::nullopt, "no value list"},
      {"no lists at all", File({{5, ""}, {6, "0.0"}}), 5, std::nullopt, "no \".\""},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(LevelMapText::CutSection(c.file, c.level, &why), c.lists) << c.name;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
  }
}

TEST(LevelMapBoard, OnlyKnownCodesInWholeRowsOfAtLeastNineRowsMakeABoard) {
  auto board = [](size_t cells, int32_t code = 1) {
    std::vector<int32_t> keys(cells, 0);
    if (cells) keys[cells / 2] = code;
    return keys;
  };
  const struct {
    std::vector<int32_t> keys;
    const char* why;  // "" when the board is fine
  } cases[] = {
      {board(81), ""},
      {board(90), ""},
      {board(81, 24), ""},
      {board(81, 11), "unknown cell code 11 at cell 40"},
      {board(81, -1), "unknown cell code -1"},
      {board(81, 25), "unknown cell code 25"},
      {board(80), "80 cells, fewer than the 81"},
      {board(0), "0 cells"},
      {board(85), "not whole rows"},
  };
  for (const auto& c : cases) {
    const std::string why = LevelMapText::CheckBoard(c.keys);
    if (*c.why == 0) {
      EXPECT_EQ(why, "") << c.keys.size();
    } else {
      EXPECT_NE(why.find(c.why), std::string::npos) << c.keys.size() << ": " << why;
    }
  }
}

TEST(LevelMapCut, ElementsAfterTheSecondListAreIgnored) {
  EXPECT_EQ(LevelMapText::CutSection(File({{5, "1.2.3.4"}, {6, "0.0"}}), 5), (Lists{"1", "2"}));
}

TEST(LevelMapCut, TheFileNumberHoldsAHundredLevels) {
  const std::pair<int, int> cases[] = {{1, 1}, {99, 1}, {100, 2}, {199, 2}, {200, 3}, {1000, 11}};
  for (auto [level, file] : cases) EXPECT_EQ(LevelMapText::FileNumberOf(level), file) << level;
}

TEST(LevelMapLists, ParsedFromTheLastElementToTheFirstSkippingNonNumbers) {
  const struct {
    const char* text;
    std::vector<int32_t> list;
  } cases[] = {
      {"1,0,21", {21, 0, 1}},  // the pickup stands at index 0, the square at index 2
      {"7", {7}},
      {"", {}},
      {"1,x,3", {3, 1}},  // the bad element is skipped and the later cells move up
      {"-4,+5, 6", {6, 5, -4}},
      {"2147483647,2147483648,-2147483648", {-2147483648, 2147483647}},
      {"1,,2", {2, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelMapText::ParseReversedList(c.text), c.list) << c.text;
}

TEST(LevelSnapshot, ListsTheCellsFromTheTopDownToTheRowsStillOnTheBoard) {
  const std::vector<int32_t> keys{0, 3, 21, 1};
  EXPECT_EQ(GameControll::SnapshotText(keys, 0), "1,21,3,0");
  // One row stepped back up past the level's first row: nine empty cells follow.
  EXPECT_EQ(GameControll::SnapshotText(keys, -1), "1,21,3,0,0,0,0,0,0,0,0,0,0");
  // Every cell has stepped below the board.
  EXPECT_EQ(GameControll::SnapshotText(keys, 1), "");
  EXPECT_EQ(GameControll::SnapshotText({}, 0), "");

  std::vector<int32_t> tall(30);
  for (int i = 0; i < 30; ++i) tall[i] = i;
  // After three steps the 27 lowest cells are left out; parsed back, cell 27 is index 0 again.
  EXPECT_EQ(GameControll::SnapshotText(tall, 3), "29,28,27");
  EXPECT_EQ(LevelMapText::ParseReversedList(GameControll::SnapshotText(tall, 3)), (std::vector<int32_t>{27, 28, 29}));
}

TEST(LevelSlider, AimsFromNearlyFlatLeftThroughStraightUpToNearlyFlatRight) {
  const struct {
    float v;
    float x, y;
  } cases[] = {{0, -1, 0.1f}, {0.5f, 0, 1}, {1, 1, 0.1f}, {0.25f, -0.5f, 0.775f}};
  for (const auto& c : cases) {
    const engine::Vector2 d = GameControll::SliderDirection(c.v);
    EXPECT_NEAR(d.x, c.x, 1e-5f) << c.v;
    EXPECT_NEAR(d.y, c.y, 1e-5f) << c.v;
  }
  const engine::Vector2 left = GameControll::SliderDirection(0);
  EXPECT_NEAR(std::atan2(left.y, left.x) * 180 / 3.14159265f, 174.29f, 0.01f);
}

class ThreeStarScore : public EngineTest {
 protected:
  int MaxScore(int level, int bricks) {
    GameControll::levelPlaying = level;
    controller->totalBricks = bricks;
    controller->CalculateMaxScore();
    return controller->maxScore;
  }
  void SetUp() override {
    EngineTest::SetUp();
    controller = engine::GameObject::Create("GameControll")->AddComponent<GameControll>();
  }
  void TearDown() override {
    GameControll::levelPlaying = 0;
    EngineTest::TearDown();
  }
  GameControll* controller = nullptr;
};

TEST_F(ThreeStarScore, FollowsTheLevelsTableAndTheBrickCount) {
  const struct {
    int level, bricks, maxScore;
  } cases[] = {
      {1, 99, 30},
      {2, 0, 60},
      {3, 5, 270},
      {4, 5, 550},
      {5, 5, 780},  // fixed for the first five
      {0, 40, 0},
      {-3, 40, 0},            // no level chosen
      {6, 40, 1710},          // diffLv 0.3, c 17.39, n 18
      {500, 60, 1530},        // diffLv 3, c 17 exactly: n 17, not 18
      {10, 28, 5 * 12 * 13},  // diffLv 0.4, c 11.67, n 12
      {100, 0, 5 * 1 * 2},    // no bricks, but level / 100 adds one
      {6, 0, 0},              // c = 0 gives nothing
  };
  for (const auto& c : cases) EXPECT_EQ(MaxScore(c.level, c.bricks), c.maxScore) << c.level << " " << c.bricks;
}

}  // namespace
