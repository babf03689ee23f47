// The 200 shipped levels: the checked-in files are what the generator makes, every level reads
// with the game's own map code, the files keep their layout, and the design's promises hold.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "CellKind.h"
#include "LevelFiles.h"
#include "LevelGenerator.h"
#include "content/LevelMapText.h"

namespace {

// Generates all levels once with the default seed, loads the checked-in map files beside them and
// holds both for the whole suite. Some tests compare the files with the generated grids or read
// them through the game's parser. The others check the grids and ball counts alone for empty low
// rows, the first level of each piece, growth and repeatability. The tests read this shared data
// and must not change it, since a later test would see the change.
class ShippedLevels : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    // A failed ASSERT leaves this function at once, so levels_ stays null when generation fails.
    auto made = LevelGenerator::Generate(QZ_LEVEL_SHAPES, LevelPlan::kDefaultSeed, &error);
    ASSERT_TRUE(made) << error;
    levels_ = new GeneratedLevels(std::move(*made));
    for (int file = 1; file <= LevelFiles::kFileCount; ++file) {
      auto text = LevelFiles::ReadMapText(QZ_ASSETS_DIR, file, &error);
      ASSERT_TRUE(text) << error;
      files_[file] = *text;
    }
  }
  // Deleting a null pointer does nothing, so this also holds when the setup stopped before levels_
  // was set.
  static void TearDownTestSuite() { delete levels_; }

  // Levels count from 1 and the grids from 0, so level 1 is grids[0]. Passing level 0 would read
  // before the first grid.
  static const LevelGrid& Generated(int level) { return levels_->grids[level - 1]; }

  static GeneratedLevels* levels_;
  // Keyed by file number, from 1 to kFileCount. Looking up another number with [] would add an
  // empty text instead of failing.
  static std::map<int, std::string> files_;
};

GeneratedLevels* ShippedLevels::levels_ = nullptr;
std::map<int, std::string> ShippedLevels::files_;

TEST_F(ShippedLevels, CheckedInFilesAreWhatTheGeneratorMakes) {
  // Compares the whole text, so a change in line ends or layout alone fails too, even if the
  // levels would read the same.
  for (int file = 1; file <= LevelFiles::kFileCount; ++file)
    EXPECT_EQ(files_[file], LevelFiles::MapText(file, levels_->grids))
        << LevelFiles::MapFilePath(file) << " is stale: run quellzor-levels write";
  std::string error;
  auto balls = LevelFiles::ReadBallTable(QZ_ASSETS_DIR, &error);
  ASSERT_TRUE(balls) << error;
  EXPECT_EQ(*balls, levels_->balls);
}

TEST_F(ShippedLevels, EveryLevelReadsWithTheGamesMapCode) {
  for (int level = 1; level <= LevelPlan::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    auto lists = LevelMapText::CutSection(files_[LevelMapText::FileNumberOf(level)], level);
    ASSERT_TRUE(lists);
    // No element may be skipped by the parser, or the two lists fall out of step.
    const size_t elements = std::count((*lists)[0].begin(), (*lists)[0].end(), ',') + 1;
    const auto keys = LevelMapText::ParseReversedList((*lists)[0]);
    const auto values = LevelMapText::ParseReversedList((*lists)[1]);
    EXPECT_EQ(keys.size(), elements);
    EXPECT_EQ(keys.size(), values.size());
    // A level is made of whole rows of nine cells, and 81 cells are nine rows, the least a level
    // may have.
    EXPECT_EQ(keys.size() % 9, 0u);
    EXPECT_GE(keys.size(), 81u);
    for (size_t i = 0; i < keys.size(); ++i) {
      EXPECT_TRUE(CellKind::IsKnown(keys[i])) << "code " << keys[i] << " at " << i;
      // A brick needs a number of at least 1, while the value of other pieces is left open here,
      // apart from the extra ball below.
      if (CellKind::IsBrick(keys[i])) {
        EXPECT_GE(values[i], 1) << "brick at " << i;
      }
      if (keys[i] == CellKind::kExtraBall) {
        EXPECT_EQ(values[i], 1) << "extra ball at " << i;
      }
    }
    // The round trip: the lists read from the file must give back the generated grid cell for
    // cell.
    EXPECT_EQ(LevelGrid::FromBoardLists(keys, values), Generated(level));
    EXPECT_GT(Generated(level).BrickCount(), 0);
  }
}

TEST_F(ShippedLevels, EachFileHoldsItsLevelsInOrderAndClosesWithTheNextHundred) {
  // A header is a number and = at the start of the text or right after a line end. Group 2 holds
  // the number without the line end, which is what stoi gets below.
  const std::regex header("(^|\r\n)([0-9]+)=");
  // Neighbouring files overlap by one level: 100 closes file 1 and opens file 2, and 200 does the
  // same for files 2 and 3. The counts are therefore 100, 101 and 1.
  const std::map<int, std::pair<int, int>> expected{{1, {1, 100}}, {2, {100, 200}}, {3, {200, 200}}};
  for (const auto& [file, range] : expected) {
    std::vector<int> headers;
    for (std::sregex_iterator it(files_[file].begin(), files_[file].end(), header), end; it != end; ++it)
      headers.push_back(std::stoi((*it)[2]));
    ASSERT_FALSE(headers.empty()) << "file " << file;
    EXPECT_EQ(headers.front(), range.first) << "file " << file;
    EXPECT_EQ(headers.back(), range.second) << "file " << file;
    EXPECT_EQ(static_cast<int>(headers.size()), range.second - range.first + 1) << "file " << file;
    EXPECT_TRUE(std::is_sorted(headers.begin(), headers.end())) << "file " << file;
    EXPECT_EQ(files_[file].substr(files_[file].size() - 2), "\r\n") << "file " << file;
  }
  // Level 200 is the last section of file 3, so the plain rule (a level of a whole hundred runs to
  // the end of its file) reads it as well.
  const std::string& last = files_[3];
  // Skips the four characters of "200=". The length leaves out the closing line end: in
  // "200=K.V\r\n" of 9 characters, s is 4 and 9 - 4 - 2 = 3 gives "K.V".
  const size_t s = last.find("200=") + 4;
  EXPECT_EQ(last.substr(s, last.size() - s - 2),
            (*LevelMapText::CutSection(last, 200))[0] + "." + (*LevelMapText::CutSection(last, 200))[1]);
}

TEST_F(ShippedLevels, FirstRowsAboveTheLaunchLineAreEmpty) {
  for (int level = 1; level <= LevelPlan::kLevelCount; ++level) {
    // LowestBrickRow looks at bricks only and is -1 for a grid without any, which fails here too.
    // The loop over the cells below also catches pickups in the three lowest rows.
    EXPECT_GE(Generated(level).LowestBrickRow(), 3) << "level " << level;
    for (int x = 0; x < 9; ++x)
      for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Generated(level).At(row, x).code, CellKind::kEmpty) << "level " << level;
  }
}

TEST_F(ShippedLevels, EachPieceComesInAtItsLevelAndNotBefore) {
  // Only the first level must hold the piece; later levels may go without it. For a piece that
  // starts at level 1 the inner loop has nothing to check.
  for (int32_t code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 18, 19, 20, 21, 24}) {
    const int first = LevelPlan::FirstLevelOf(code);
    SCOPED_TRACE("code " + std::to_string(code));
    EXPECT_TRUE(Generated(first).Contains(code)) << "level " << first;
    for (int level = 1; level < first; ++level) EXPECT_FALSE(Generated(level).Contains(code)) << "level " << level;
  }
}

TEST_F(ShippedLevels, BallsAndBrickNumbersGrowWithTheLevel) {
  // Starts at level 2 because each level is compared with the one before. Equal ball counts are
  // allowed, a drop is not.
  for (int level = 2; level <= LevelPlan::kLevelCount; ++level)
    EXPECT_GE(levels_->balls[level - 1], levels_->balls[level - 2]) << "level " << level;
  // Brick strength per ball over twenty levels at a time.
  double previous = 0;
  // Sums the strength of levels 1 to 20, 21 to 40 and so on. A single level may be weaker than the
  // one before it, as long as each group's total is above the last.
  for (int first = 1; first <= LevelPlan::kLevelCount; first += 20) {
    double strength = 0;
    for (int level = first; level < first + 20; ++level) strength += Generated(level).BrickStrength();
    EXPECT_GT(strength, previous) << "levels " << first << " to " << first + 19;
    previous = strength;
  }
}

TEST_F(ShippedLevels, SameSeedSameLevels) {
  std::string error;
  // This second run in the same process also shows up state left over from the first. The next
  // seed must change at least one grid, which proves that the seed is used.
  auto again = LevelGenerator::Generate(QZ_LEVEL_SHAPES, LevelPlan::kDefaultSeed, &error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->grids, levels_->grids);
  auto other = LevelGenerator::Generate(QZ_LEVEL_SHAPES, LevelPlan::kDefaultSeed + 1, &error);
  ASSERT_TRUE(other) << error;
  EXPECT_NE(other->grids, levels_->grids);
}

}  // namespace
