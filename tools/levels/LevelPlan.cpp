/*
 * Decides everything about a level from its number and the run's seed, without building anything.
 * The constructor shuffles the drawings once; after that Recipe is a pure lookup, so levels can be
 * asked for in any order with the same result. Recipe combines Balls, Blocks, Pickups and Blasts
 * with number settings that grow along the levels. Drawings are passed on by name only, so a
 * misspelt one shows up when LevelBuilder resolves it.
 */
#include "LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "CellKind.h"
#include "LevelRandom.h"

namespace {

using K = CellKind;

// Levels 1 to 60 are drawn by hand: first the lessons, then one new piece every ten levels.
const std::map<int, std::vector<std::string>> kHandMade{
    {1, {"t1"}},
    {2, {"t2"}},
    {3, {"t3"}},
    {4, {"t4"}},
    {5, {"t5"}},
    {6, {"t6"}},
    {7, {"t7"}},
    {8, {"t8"}},
    {9, {"t9"}},
    {10, {"word:Q"}},
    {11, {"heart"}},
    {12, {"checker"}},
    {13, {"pyramid"}},
    {14, {"arrow_up"}},
    {15, {"smiley"}},
    {16, {"steps"}},
    {17, {"invader"}},
    {18, {"diamond"}},
    {19, {"gates"}},
    {20, {"word:UP"}},
    // Double-strength squares.
    {21, {"frame"}},
    {22, {"plus_sign"}},
    {23, {"hourglass"}},
    {24, {"crown"}},
    {25, {"diamond_hollow"}},
    {26, {"cup"}},
    {27, {"bowtie"}},
    {28, {"tree"}},
    {29, {"star"}},
    {30, {"spiral"}},
    // Lasers: horizontal, then vertical, then cross.
    {31, {"columns"}},
    {32, {"teeth"}},
    {33, {"bridge"}},
    {34, {"zigzag"}},
    {35, {"house"}},
    {36, {"rocket"}},
    {37, {"key"}},
    {38, {"x_cross"}},
    {39, {"fish"}},
    {40, {"word:GO"}},
    // Blast bricks: row, column, cross, area.
    {41, {"gates"}},
    {42, {"heart"}},
    {43, {"wave"}},
    {44, {"columns"}},
    {45, {"arrow_down"}},
    {46, {"chevrons"}},
    {47, {"plus_sign"}},
    {48, {"star"}},
    {49, {"frame"}},
    {50, {"invader", "diamond"}},
    // Spinners.
    {51, {"ramps"}},
    {52, {"smiley"}},
    {53, {"bowtie"}},
    {54, {"hourglass"}},
    {55, {"teeth", "crown"}},
    {56, {"pyramid", "tree"}},
    {57, {"spiral"}},
    {58, {"fish", "fish~"}},
    {59, {"arrow_up", "rocket"}},
    {60, {"word:HI"}},
};

// Every twentieth level after them spells a word.
const std::map<int, std::string> kWords{
    {80, "OK"}, {100, "WOW"}, {120, "YES"}, {140, "ACE"}, {160, "MAX"}, {180, "TOP"}, {200, "WIN"},
};

// Levels whose drawings stacked a board the level checker could not clear with the level's balls:
// they leave out the lowest drawing, the one the first volleys meet.
const std::vector<int> kWithoutLowestDrawing{152, 189, 192, 193};

// The shuffle starts from this order, so adding, removing or moving a name changes the drawings of
// the later levels even with the same seed. The list must not be empty: the constructor and Blocks
// both rely on its size.
const std::vector<std::string> kDrawings{
    "arrow_up", "arrow_down", "diamond", "diamond_hollow", "heart",   "checker",   "gates",  "frame",
    "pyramid",  "steps",      "x_cross", "plus_sign",      "invader", "smiley",    "star",   "house",
    "tree",     "rocket",     "ramps",   "zigzag",         "columns", "hourglass", "cup",    "spiral",
    "teeth",    "wave",       "bowtie",  "crown",          "fish",    "key",       "bridge", "chevrons",
};

// One entry for each of levels 1 to 10, as in the table of values below; both are indexed by the
// level minus 1.
constexpr int kTutorialBalls[] = {3, 3, 4, 4, 5, 5, 6, 6, 7, 8};
constexpr double kTutorialValues[] = {1, 2, 2, 2, 3, 3, 3, 4, 4, 5};

// Up to level 60 the list is used in turn, so its first entry fills a level's first pair of pickup
// slots. That is why a newly introduced laser or the spinner stands before the extra ball.
std::vector<int32_t> Pickups(int level) {
  if (level < 7) return {};
  if (level <= 30) return {K::kExtraBall};
  if (level <= 34) return {K::kLaserHorizontal, K::kExtraBall};
  if (level <= 37) return {K::kLaserVertical, K::kExtraBall};
  if (level <= 40) return {K::kLaserCross, K::kExtraBall};
  if (level <= 50) return {K::kExtraBall, K::kLaserHorizontal, K::kLaserVertical};
  if (level <= 60) return {K::kSpinner, K::kExtraBall};
  // Recipe switches to random picks for these levels, and the repeated entry gives the extra ball
  // two chances in six.
  return {K::kExtraBall, K::kExtraBall, K::kLaserHorizontal, K::kLaserVertical, K::kLaserCross, K::kSpinner};
}

// Up to level 50 a list holds at most one kind, so the order of picking matters only from level
// 51, where Recipe turns on mixing.
std::vector<int32_t> Blasts(int level) {
  if (level <= 40) return {};
  if (level <= 43) return {K::kRowBlast};
  if (level <= 46) return {K::kColumnBlast};
  if (level <= 48) return {K::kCrossBlast};
  if (level <= 50) return {K::kAreaBlast};
  return {K::kRowBlast, K::kColumnBlast, K::kCrossBlast, K::kAreaBlast};
}

}  // namespace

LevelPlan::LevelPlan(uint64_t seed) : seed_(seed), rotation_(kDrawings) {
  // The later levels go through the drawings in an order of the seed's choosing.
  LevelRandom random(seed);
  // A Fisher-Yates shuffle: each position from the last down to 1 swaps with one at or below it,
  // itself included. It is written out because std::shuffle may give different orders with
  // different standard libraries.
  for (size_t i = rotation_.size() - 1; i > 0; --i)
    std::swap(rotation_[i], rotation_[random.Below(static_cast<int>(i) + 1)]);
}

int LevelPlan::Balls(int level) {
  if (level <= 10) return kTutorialBalls[std::max(level, 1) - 1];
  // Gives 8 balls at level 11, 29 at level 60 and 88 at level 200.
  return static_cast<int>(std::lround(8 + (level - 10) * 0.42));
}

// Neighbouring run seeds lie 1000003 apart, far more than the number of levels, so their level
// seeds do not overlap. Unsigned overflow simply wraps around.
uint64_t LevelPlan::LevelSeed(int level) const { return seed_ * 1000003ull + static_cast<uint64_t>(level); }

std::vector<std::string> LevelPlan::Blocks(int level) const {
  // Hand-made levels come first, then words. Levels 1 to 60 all return here, which the index below
  // depends on: level - 61 would be negative for them.
  if (auto it = kHandMade.find(level); it != kHandMade.end()) return it->second;
  if (auto it = kWords.find(level); it != kWords.end()) return {"word:" + it->second};
  // Two drawings a level, three on most levels past 100, walking through the rotation.
  const int count = level > 100 && level % 3 != 1 ? 3 : 2;
  // Skipping j = 0 rather than shortening the list leaves the upper drawings with the same index
  // and mirroring. Level 193 has a count of 2 and so keeps a single drawing.
  const bool thinned = std::ranges::find(kWithoutLowestDrawing, level) != kWithoutLowestDrawing.end();
  std::vector<std::string> blocks;
  for (int j = thinned ? 1 : 0; j < count; ++j) {
    // Level 101 starts at 80 + 33 = 113, which modulo 32 gives drawings 17, 24 and 31. Steps of 7
    // keep the drawings within a level distinct. Up to level 100 the walk comes back to the same
    // drawings after 16 levels; the added level / 3 shifts it after that.
    const int index = ((level - 61) * 2 + j * 7 + (level > 100 ? level / 3 : 0)) % static_cast<int>(rotation_.size());
    std::string name = rotation_[index];
    // Mirrors about half of the drawings. The choice hangs only on seed, level and j, so it does
    // not depend on other levels.
    if (LevelRandom::Hash(seed_, level, j, 3) < 0.5) name += "~";
    blocks.push_back(name);
  }
  return blocks;
}

LevelRecipe LevelPlan::Recipe(int level) const {
  LevelRecipe recipe;
  recipe.level = level;
  recipe.balls = Balls(level);
  recipe.blocks = Blocks(level);
  if (level <= 10) {
    // Needs a level of at least 1. The tutorial levels keep the recipe's defaults for lowFactor,
    // rowCap and lowRowCap.
    recipe.baseValue = kTutorialValues[level - 1];
    recipe.topFactor = 1.5;
    recipe.jitter = 0;
  } else {
    // Runs from just above 0 at level 11 to 1 at level 200. Level 105 is halfway: 48 balls give a
    // base value of 48 * 0.7 = 33.6, with factors from 0.85 at the lowest row to 1.45 at the top.
    const double progress = double(level - 10) / (kLevelCount - 10);
    recipe.baseValue = recipe.balls * (0.55 + 0.3 * progress);
    recipe.lowFactor = 1 - 0.3 * progress;
    recipe.topFactor = 1.3 + 0.3 * progress;
    recipe.rowCap = 8;
    recipe.lowRowCap = 2.5;
  }
  static constexpr ValueStyle kStyles[] = {ValueStyle::Rows, ValueStyle::Rings, ValueStyle::Rows, ValueStyle::Bands,
                                           ValueStyle::Blocks};
  // The style repeats every five levels: 60 has Rows, 61 Rings, 62 Rows, 63 Bands and 64 Blocks.
  recipe.style = level <= 10 ? ValueStyle::Rows : kStyles[level % 5];
  recipe.pickups = Pickups(level);
  recipe.mixPickups = level > 60;
  recipe.doubles = level >= 21;
  recipe.blasts = Blasts(level);
  recipe.mixBlasts = level > 50;
  return recipe;
}

// The levels for doubles, pickups and blasts repeat the limits set in Recipe, Pickups and Blasts.
// Nothing derives one from the other, so they have to be changed together.
int LevelPlan::FirstLevelOf(int32_t code) {
  switch (code) {
    case K::kSquare: return 1;
    case K::kTriangleBottomLeft:
    case K::kTriangleBottomRight:
    case K::kTriangleTopRight:
    case K::kTriangleTopLeft: return 5;
    case K::kExtraBall: return 7;
    case K::kDouble: return 21;
    case K::kLaserHorizontal: return 31;
    case K::kLaserVertical: return 35;
    case K::kLaserCross: return 38;
    case K::kRowBlast: return 41;
    case K::kColumnBlast: return 44;
    case K::kCrossBlast: return 47;
    case K::kAreaBlast: return 49;
    case K::kSpinner: return 51;
    default: return 0;
  }
}
