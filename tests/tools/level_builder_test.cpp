// Building a board from a recipe: where the drawings stand, what the slots become and how the
// numbers are set.
#include <gtest/gtest.h>

#include "CellKind.h"
#include "LevelBuilder.h"

namespace {

using K = CellKind;

class LevelBuilderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto parsed = ShapeBook::Parse(
        "[slots]\n"
        "%%.....%%\n"
        "*!.....!*\n"
        "#L.....J#\n"
        "[ramp]\n"
        "#L.......\n"
        "[tall]\n"
        "#########\n#########\n#########\n#########\n#########\n#########\n#########\n",
        &error);
    ASSERT_TRUE(parsed) << error;
    book_ = *parsed;
  }

  LevelGrid Build(const LevelRecipe& recipe) {
    std::string error;
    auto grid = LevelBuilder(book_).Build(recipe, 99, &error);
    EXPECT_TRUE(grid) << error;
    return grid.value_or(LevelGrid());
  }

  ShapeBook book_;
};

TEST_F(LevelBuilderTest, ShortLevelStandsOneRowBelowTheTopAboveEmptyRows) {
  LevelRecipe recipe;
  recipe.blocks = {"slots"};
  const LevelGrid grid = Build(recipe);
  ASSERT_EQ(grid.Rows(), 9);
  EXPECT_EQ(grid.LowestBrickRow(), 5);
  EXPECT_EQ(grid.At(7, 0).code, K::kSquare);  // the drawing's top row
  for (int x = 0; x < 9; ++x) EXPECT_EQ(grid.At(8, x).code, K::kEmpty);
}

TEST_F(LevelBuilderTest, TallLevelStartsAboveTheGapAndRunsPastTheBoard) {
  LevelRecipe recipe;
  recipe.blocks = {"tall", "ramp~"};
  recipe.spacing = 2;
  const LevelGrid grid = Build(recipe);
  EXPECT_EQ(grid.Rows(), 3 + 7 + 2 + 1);
  EXPECT_EQ(grid.LowestBrickRow(), 3);
  for (int row = 10; row < 12; ++row) EXPECT_EQ(grid.At(row, 0).code, K::kEmpty) << "spacing row " << row;
  // The mirrored ramp rises to the right: its triangle is now the bottom-right form.
  EXPECT_EQ(grid.At(12, 7).code, K::kTriangleBottomRight);
  EXPECT_EQ(grid.At(12, 8).code, K::kSquare);
  EXPECT_EQ(grid.At(12, 0).code, K::kEmpty);
}

TEST_F(LevelBuilderTest, SlotsStayPlainBricksUntilTheLevelHasTheirPieces) {
  LevelRecipe recipe;
  recipe.blocks = {"slots"};
  const LevelGrid grid = Build(recipe);
  EXPECT_EQ(grid.At(7, 0).code, K::kSquare);  // %
  EXPECT_EQ(grid.At(6, 1).code, K::kSquare);  // !
  EXPECT_EQ(grid.At(6, 0).code, K::kSquare);  // *
}

TEST_F(LevelBuilderTest, SlotsTakeTheLevelsPiecesInTurnWithMirroredCellsAlike) {
  LevelRecipe recipe;
  recipe.blocks = {"slots", "slots"};
  recipe.doubles = true;
  recipe.pickups = {K::kLaserVertical, K::kExtraBall};
  recipe.blasts = {K::kRowBlast, K::kAreaBlast};
  const LevelGrid grid = Build(recipe);
  // Lower drawing at rows 3 to 5, upper one at rows 7 to 9.
  EXPECT_EQ(grid.At(5, 0).code, K::kDouble);
  EXPECT_EQ(grid.At(4, 0).code, K::kLaserVertical);
  EXPECT_EQ(grid.At(4, 8).code, K::kLaserVertical);
  EXPECT_EQ(grid.At(4, 1).code, K::kRowBlast);
  EXPECT_EQ(grid.At(4, 7).code, K::kRowBlast);
  EXPECT_EQ(grid.At(8, 0).code, K::kExtraBall);
  EXPECT_EQ(grid.At(8, 8).code, K::kExtraBall);
  EXPECT_EQ(grid.At(8, 1).code, K::kAreaBlast);
  EXPECT_EQ(grid.At(8, 0).value, 1);  // an extra ball adds one ball
}

TEST_F(LevelBuilderTest, NumbersGrowTowardTheTopAndAreMirrored) {
  LevelRecipe recipe;
  recipe.blocks = {"tall"};
  recipe.baseValue = 20;
  recipe.topFactor = 2;
  recipe.jitter = 0.15;
  const LevelGrid grid = Build(recipe);
  int bottom = 0, top = 0;
  for (int x = 0; x < 9; ++x) {
    bottom += grid.At(3, x).value;
    top += grid.At(9, x).value;
    EXPECT_EQ(grid.At(5, x).value, grid.At(5, 8 - x).value);
    EXPECT_GE(grid.At(3, x).value, 17);
    EXPECT_LE(grid.At(9, x).value, 46);
  }
  EXPECT_GT(top, 1.4 * bottom);
}

TEST_F(LevelBuilderTest, NumbersHoldAboveTheFirstBoardsHeightAndWideRowsAreCapped) {
  LevelRecipe recipe;
  recipe.blocks = {"tall", "tall"};
  recipe.spacing = 0;
  recipe.baseValue = 10;
  recipe.lowFactor = 1;
  recipe.topFactor = 2;
  recipe.jitter = 0;
  recipe.balls = 20;
  recipe.rowCap = 9;
  const LevelGrid grid = Build(recipe);
  ASSERT_EQ(grid.Rows(), 17);
  EXPECT_EQ(grid.At(3, 0).value, 10);
  EXPECT_EQ(grid.At(7, 0).value, 15);  // half way up the first eight rows
  EXPECT_EQ(grid.At(11, 0).value, 20);
  EXPECT_EQ(grid.At(16, 0).value, 20);  // rows entering later hold the top number
  // With 10 balls a row may show 90 in all: the rows of nine bricks are scaled down to fit.
  recipe.balls = 10;
  const LevelGrid capped = Build(recipe);
  for (int row = 3; row < 17; ++row) {
    int strength = 0;
    for (int x = 0; x < 9; ++x) strength += capped.At(row, x).value;
    EXPECT_LE(strength, 90) << "row " << row;
  }
  EXPECT_EQ(capped.At(3, 0).value, 10);  // 90 in all already
  EXPECT_EQ(capped.At(16, 0).value, 10);
  // The lowest rows may be held lower still: 2.5, 4, 5.5... times the balls.
  recipe.lowRowCap = 2.5;
  const LevelGrid low = Build(recipe);
  EXPECT_EQ(low.At(3, 0).value, 2);  // 25 over nine bricks
  EXPECT_EQ(low.At(4, 0).value, 4);  // 40 over nine
  EXPECT_EQ(low.At(16, 0).value, 10);
}

TEST_F(LevelBuilderTest, BlocksStyleGivesEachDrawingOneNumberAndWeakensSpecialBricks) {
  LevelRecipe recipe;
  recipe.blocks = {"slots"};
  recipe.style = ValueStyle::Blocks;
  recipe.baseValue = 10;
  recipe.doubles = true;
  recipe.blasts = {K::kCrossBlast};
  const LevelGrid grid = Build(recipe);
  EXPECT_EQ(grid.At(5, 0).value, 13);  // plain square: 10 at the drawing's middle row, 12.5
  EXPECT_EQ(grid.At(7, 0).value, 8);   // double square: shows 16
  EXPECT_EQ(grid.At(6, 1).value, 9);   // blast brick
  EXPECT_EQ(grid.At(5, 1).value, 10);  // triangle
}

TEST_F(LevelBuilderTest, MissingDrawingIsAnError) {
  LevelRecipe recipe;
  recipe.blocks = {"slots", "nothing"};
  std::string error;
  EXPECT_FALSE(LevelBuilder(book_).Build(recipe, 1, &error));
  EXPECT_NE(error.find("\"nothing\""), std::string::npos) << error;
}

}  // namespace
