#pragma once
// The endless row generator: draws one row of nine cells from a floor of the floor table with the
// engine's seedable random source. Stateless; GameEndless calls it once per step of the board,
// tests call it with a seeded source and no scene.
#include <cstdint>
#include <vector>

#include "content/EndlessModeConfig.h"

class EndlessRows {
 public:
  /// Cell code of the extra-ball pickup; a pool entry of 1000 + n stands for a pickup of n balls.
  static constexpr int kPlusBallCode = 21;
  static constexpr int kPlusBallBase = 1000;
  /// Eight empty rows in front of the first generated row, so that it lands on the top row.
  static constexpr int kLeadingEmptyCells = 72;

  /// A key drawn with probability weight / total; 0 when the draw falls past every entry (and for
  /// an empty map, which draws nothing).
  static int GetRandomNumber(const WeightMap& dic);
  /// The floor whose table entry builds the row of curFloor: curFloor itself while the table has
  /// it, else a random one of the ten floors before the last (drawn anew for every row). A table
  /// too short for that uses its last floors instead; an empty table gives 0.
  static int FloorToUse(int curFloor, int floorCount);
  /// Appends the row of curFloor to keys and values (after 72 empty cells when both are empty).
  /// Bricks carry curFloor as their value, pickups their ball count. An empty table appends nine
  /// empty cells.
  static void AppendRow(const std::vector<EndlessModeConfig>& table, int curFloor, std::vector<int32_t>& keys,
                        std::vector<int32_t>& values);
  /// The unordered entries of one row: general, special, element and extra-ball draws, padded
  /// with zeros to nine when there are fewer than nine.
  static std::vector<int> DrawPool(const EndlessModeConfig& floor);
};
