#pragma once
// What one level is made of: its drawings from the bottom up, its ball count, how its numbers
// are set and what the drawings' slots become. Made by LevelPlan for each level number and
// turned into a board by LevelBuilder.
#include <cstdint>
#include <string>
#include <vector>

enum class ValueStyle {
  Rows,   // numbers grow from the lowest row to the top
  Rings,  // each drawing is strongest at its middle
  Bands,  // alternate rows strong and weak
  Blocks  // every drawing takes one number
};

struct LevelRecipe {
  int level = 0;
  int balls = 0;
  /// Drawings from the bottom of the level up: a shape name, "word:TEXT" for letters, and a
  /// trailing "~" for the mirror image.
  std::vector<std::string> blocks;
  int gapRows = 3;         // empty rows between the launch line and the level's lowest row
  int spacing = 1;         // empty rows between two drawings
  double baseValue = 1;    // the typical number of the level
  double lowFactor = 1;    // the lowest row's share of it: the first rows reach the launch line soonest
  double topFactor = 1.5;  // the top row's share of it
  double jitter = 0.15;    // numbers vary by up to this share, the same on both sides
  double rowCap = 9;       // no row shows more than this many times the level's balls in all
  /// The lowest rows reach the launch line first: row y of the level shows at most
  /// (lowRowCap + 1.5 y) times the balls; 0 leaves them to rowCap.
  double lowRowCap = 0;
  ValueStyle style = ValueStyle::Rows;
  std::vector<int32_t> pickups;  // what the pickup slots become, in turn; empty: squares
  bool mixPickups = false;       // pick each pickup from the list at random instead of in turn
  bool doubles = false;          // strong slots become double-strength squares
  std::vector<int32_t> blasts;   // what the blast slots become, in turn; empty: squares
  bool mixBlasts = false;
};
