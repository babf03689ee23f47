#pragma once
// The design table of the 200 shipped levels: which drawings each level shows, when each kind of
// brick and pickup comes in, and how ball counts and brick numbers grow. Read by the generator
// for every level it writes; docs/levels.md describes the progression.
#include <cstdint>
#include <string>
#include <vector>

#include "LevelRecipe.h"

class LevelPlan {
 public:
  static constexpr int kLevelCount = 200;
  static constexpr uint64_t kDefaultSeed = 20240611;

  explicit LevelPlan(uint64_t seed = kDefaultSeed);

  /// The recipe of level 1 to kLevelCount.
  LevelRecipe Recipe(int level) const;
  /// The balls a level starts with (the start-ball table).
  static int Balls(int level);
  /// The first level that holds a code, or 0 when no level does (for the docs and the tests).
  static int FirstLevelOf(int32_t code);
  /// The seed of one level's random source.
  uint64_t LevelSeed(int level) const;

 private:
  std::vector<std::string> Blocks(int level) const;

  uint64_t seed_;
  std::vector<std::string> rotation_;  // drawings of the later levels, in the order they come
};
