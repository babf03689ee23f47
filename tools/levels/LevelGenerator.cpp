/*
 * Runs the whole chain for levels 1 to kLevelCount: the plan gives a recipe, the builder turns it
 * into a grid, and the grid and its ball count are stored at the same index. The first level that
 * fails ends the run, and no partial result is returned.
 */
#include "LevelGenerator.h"

#include "LevelBuilder.h"
#include "ShapeBook.h"

std::optional<GeneratedLevels> LevelGenerator::Generate(const std::string& shapesPath, uint64_t seed,
                                                        std::string* error) {
  std::optional<ShapeBook> book = ShapeBook::Load(shapesPath, error);
  if (!book) return std::nullopt;
  const LevelPlan plan(seed);
  // The builder keeps only a reference to the book, so the book has to outlive it.
  const LevelBuilder builder(*book);
  GeneratedLevels levels;
  for (int level = 1; level <= LevelPlan::kLevelCount; ++level) {
    const LevelRecipe recipe = plan.Recipe(level);
    std::optional<LevelGrid> grid = builder.Build(recipe, plan.LevelSeed(level), error);
    if (!grid) {
      // Build has already set the reason; the level number is put in front of it, since a drawing
      // may be used by several levels.
      if (error) *error = "level " + std::to_string(level) + ": " + *error;
      return std::nullopt;
    }
    levels.grids.push_back(std::move(*grid));
    levels.balls.push_back(recipe.balls);
  }
  return levels;
}
