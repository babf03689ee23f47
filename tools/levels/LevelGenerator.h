#pragma once
// Makes all shipped levels: the design table's recipes built with the drawings of shapes.txt.
// Run by quellzor-levels and by the tests; the same seed and drawings always give the same
// levels.
#include <optional>
#include <string>
#include <vector>

#include "LevelGrid.h"
#include "LevelPlan.h"

struct GeneratedLevels {
  std::vector<LevelGrid> grids;  // grids[L - 1] is level L
  std::vector<int> balls;        // balls[L - 1] starts level L
};

class LevelGenerator {
 public:
  /// Every level; nullopt with the reason in *error when the drawings cannot be read or a recipe
  /// names a drawing that does not exist.
  static std::optional<GeneratedLevels> Generate(const std::string& shapesPath, uint64_t seed, std::string* error);
};
