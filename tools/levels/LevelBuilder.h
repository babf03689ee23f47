#pragma once
// Turns a level's recipe into its board: stacks the drawings above the empty rows at the bottom,
// fills the slots with the level's pieces and gives every brick its number. Deterministic for a
// given seed. Used by the generator's file writer and printer and by the tests.
#include <optional>
#include <string>

#include "LevelGrid.h"
#include "LevelRandom.h"
#include "LevelRecipe.h"
#include "ShapeBook.h"

class LevelBuilder {
 public:
  explicit LevelBuilder(const ShapeBook& book) : book_(book) {}

  /// The level's board; nullopt with the reason in *error when a drawing is missing or empty.
  std::optional<LevelGrid> Build(const LevelRecipe& recipe, uint64_t seed, std::string* error) const;

 private:
  struct PlacedRow {
    std::string symbols;
    int block = -1;      // which drawing the row belongs to, -1 for a spacing row
    int rowInBlock = 0;  // counted from the drawing's bottom row
    int blockHeight = 0;
  };

  std::optional<Shape> Resolve(const std::string& block, std::string* error) const;
  static int32_t FillSlot(char symbol, const LevelRecipe& recipe, int pairIndex, LevelRandom& random);
  static int32_t Value(const LevelRecipe& recipe, int32_t code, const PlacedRow& row, int contentRow,
                       int contentHeight, int x, uint64_t seed);

  /// Scales a row's numbers down so that together they show at most `cap`: a wide wall of strong
  /// bricks would otherwise stand longer than the balls can take it.
  static void CapRow(LevelGrid& grid, int row, double cap);

  const ShapeBook& book_;
};
