#pragma once
// One floor of the endless floor table "Config/endless": eight weighted maps that say how many
// cells of each kind a row of that floor holds and which codes they carry. The table is read by
// ReadTable each time the endless scene starts and held by GameEndless::MapDataList.
#include <optional>
#include <string_view>
#include <vector>

#include "config/OrderedMap.h"

/// Key to cumulative weight: each entry stores the sum of its own weight and all before it, in
/// the order of the table text, so the last entry holds the map's total.
using WeightMap = OrderedMap<int, int>;

struct EndlessModeConfig {
  WeightMap GeneralCount;
  WeightMap GeneralType;
  WeightMap SpecialCount;
  WeightMap SpecialType;
  WeightMap ElementCount;
  WeightMap ElementType;
  WeightMap AddBallCount;
  WeightMap AddBallQty;

  static constexpr int kPieceCount = 8;
  static constexpr const char* kPath = "Config/endless";

  /// The eight maps in table order (piece j of a floor line fills map j).
  std::vector<WeightMap*> Maps();
  std::vector<const WeightMap*> Maps() const;

  /// The floors of the table text, floor 1 first. Lines end at "\r\n"; a line with fewer than
  /// eight "."-separated pieces is no floor (a non-empty one is logged). In a piece, "key:weight"
  /// parts are separated by ","; a part that is not two decimal integers, or repeats a key of its
  /// map, is skipped with one log line per floor.
  static std::vector<EndlessModeConfig> ReadTable(std::string_view text);
  /// Adds the parts of one piece to map; returns the first part it skipped, if any.
  static std::optional<std::string_view> ReadPiece(std::string_view piece, WeightMap& map);
};
