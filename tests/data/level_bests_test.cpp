// The per-level best scores: they only ever rise, a level played out of order grows the list to its
// own slot, and two copies of one player's record keep the higher best of each level.
#include "data/LevelBests.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using List = std::vector<int>;

// Levels count from 1 and level n sits in slot n - 1. Scoring 12 on level 4 over {30} therefore
// has to add slots 1 and 2 as well, filled with 0, which gives {30, 0, 0, 12}.
TEST(LevelBests, RaiseOnlyUpwardAndIntoTheLevelsOwnSlot) {
  struct Case {
    const char* name;
    List before;
    int level, score;
    bool rose;
    List after;
  };
  const Case cases[] = {
      {"first score of level 1", {}, 1, 30, true, {30}},
      {"a lower score keeps the best", {30}, 1, 20, false, {30}},
      {"an equal score is no new best", {30}, 1, 30, false, {30}},
      {"a higher score raises it", {30}, 1, 45, true, {45}},
      {"a level out of order grows the list with zeros", {30}, 4, 12, true, {30, 0, 0, 12}},
      {"a score of 0 on an unplayed level adds nothing", {30}, 3, 0, false, {30}},
      {"the level in the middle", {30, 5, 8}, 2, 6, true, {30, 6, 8}},
      {"level 0 is no level", {30}, 0, 99, false, {30}},
      {"a negative level is no level", {30}, -2, 99, false, {30}},
  };
  for (const auto& c : cases) {
    List bests = c.before;
    // The result and the list are checked apart because false must also mean an untouched length:
    // a score of 0 on level 3 that grew {30} to {30, 0, 0} would pass here and fail on the next
    // check.
    EXPECT_EQ(LevelBests::Raise(bests, c.level, c.score), c.rose) << c.name;
    EXPECT_EQ(bests, c.after) << c.name;
  }
  EXPECT_EQ(LevelBests::Of({30, 12}, 2), 12);
  EXPECT_EQ(LevelBests::Of({30}, 2), 0) << "past the list";
  EXPECT_EQ(LevelBests::Of({30}, 0), 0) << "no level";
}

TEST(LevelBests, MergeKeepsTheHigherBestOfEachLevel) {
  struct Case {
    const char* name;
    List into, other;
    bool rose;
    List after;
  };
  const Case cases[] = {
      {"both empty", {}, {}, false, {}},
      {"the other copy adds its levels", {}, {10, 0, 7}, true, {10, 0, 7}},
      {"higher on either side", {50, 3, 9}, {40, 8, 9}, true, {50, 8, 9}},
      {"all lower or equal changes nothing", {50, 8, 9}, {40, 8}, false, {50, 8, 9}},
      {"a longer copy grows the list", {5}, {1, 0, 0, 4}, true, {5, 0, 0, 4}},
      {"zeros past the end add no slots", {5}, {1, 0, 0}, false, {5}},
  };
  for (const auto& c : cases) {
    // Merge writes into its first argument, so each case works on a copy. With {50, 3, 9} and {40,
    // 8, 9} only level 2 rises, and that one change is enough for true.
    List bests = c.into;
    EXPECT_EQ(LevelBests::Merge(bests, c.other), c.rose) << c.name;
    EXPECT_EQ(bests, c.after) << c.name;
  }
}

}  // namespace
