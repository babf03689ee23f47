// The level tools' board against the game's own map parser: where a cell drawn at a row and a
// screen column lands in the board lists, and back.
#include <gtest/gtest.h>

#include "CellKind.h"
#include "LevelGrid.h"
#include "content/LevelMapText.h"

namespace {

struct Placement {
  int row, x;
  int boardIndex;  // 9 r + c, with column c = 0 at the right edge
};

class LevelGridPlacement : public testing::TestWithParam<Placement> {};

TEST_P(LevelGridPlacement, CellLandsAtItsBoardIndexAfterTheGameParsesTheMap) {
  const Placement p = GetParam();
  LevelGrid grid(11);
  grid.At(p.row, p.x) = {CellKind::kSquare, 7};
  const std::string section = LevelMapText::FormatSection(4, grid.KeysInMapOrder(), grid.ValuesInMapOrder());
  auto lists = LevelMapText::CutSection(section + LevelMapText::FormatSection(5, {0}, {0}), 4);
  ASSERT_TRUE(lists);
  const auto keys = LevelMapText::ParseReversedList((*lists)[0]);
  const auto values = LevelMapText::ParseReversedList((*lists)[1]);
  ASSERT_EQ(keys.size(), 99u);
  for (int i = 0; i < 99; ++i) {
    EXPECT_EQ(keys[i], i == p.boardIndex ? CellKind::kSquare : CellKind::kEmpty) << "index " << i;
    EXPECT_EQ(values[i], i == p.boardIndex ? 7 : 0) << "index " << i;
  }
  EXPECT_EQ(LevelGrid::BoardIndex(p.row, p.x), p.boardIndex);
  EXPECT_EQ(LevelGrid::FromBoardLists(keys, values), grid);
}

INSTANTIATE_TEST_SUITE_P(Corners, LevelGridPlacement,
                         testing::Values(Placement{0, 8, 0},      // bottom row, right edge: the grid's first cell
                                         Placement{0, 0, 8},      // bottom row, left edge
                                         Placement{8, 8, 72},     // top visible row, where later rows enter
                                         Placement{9, 4, 85},     // first row that enters later
                                         Placement{10, 0, 98}));  // the level's last cell

TEST(LevelGrid, ThreeElementListFromTheMapFormat) {
  // "1,0,21" puts the extra ball at index 0 and the square at index 2.
  const auto keys = LevelMapText::ParseReversedList("1,0,21");
  const LevelGrid grid = LevelGrid::FromBoardLists(keys, {1, 0, 3});
  ASSERT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.At(0, 8).code, CellKind::kExtraBall);
  EXPECT_EQ(grid.At(0, 6).code, CellKind::kSquare);
  EXPECT_EQ(grid.At(0, 6).value, 3);
  EXPECT_EQ(grid.At(0, 0).code, CellKind::kEmpty);
  EXPECT_EQ(grid.BrickCount(), 1);
}

TEST(LevelGrid, StrengthCountsDoubleSquaresTwiceAndIgnoresPickups) {
  LevelGrid grid(9);
  grid.At(3, 1) = {CellKind::kDouble, 5};
  grid.At(4, 2) = {CellKind::kTriangleTopLeft, 3};
  grid.At(5, 2) = {CellKind::kExtraBall, 1};
  grid.At(6, 2) = {CellKind::kSpinner, 0};
  EXPECT_EQ(grid.BrickStrength(), 13);
  EXPECT_EQ(grid.BrickCount(), 2);
  EXPECT_EQ(grid.LowestBrickRow(), 3);
  EXPECT_EQ(LevelGrid(9).LowestBrickRow(), -1);
}

}  // namespace
