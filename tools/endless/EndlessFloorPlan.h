#pragma once
// The design of the endless floor table: for every floor, the weights of the eight maps, each a
// smooth ramp over the floor number between a few anchor floors. Pure functions of the floor, so
// the table text is the same on every run; used by quellzor-endless and nothing else.
#include <array>
#include <string>
#include <utility>
#include <vector>

class EndlessFloorPlan {
 public:
  static constexpr int kFloorCount = 200;

  /// (key, weight) in table order; weights are whole numbers, zero weights are left out.
  using Weights = std::vector<std::pair<int, int>>;
  /// The eight maps of one floor, in table order: general count and type, special count and type,
  /// element count and type, extra-ball count and balls per pickup.
  using FloorWeights = std::array<Weights, 8>;

  static FloorWeights Floor(int floor);
  /// One line of the table: the eight maps as "key:weight" parts joined by ",", pieces by ".",
  /// ended by "\r\n".
  static std::string Line(const FloorWeights& weights);
  /// The whole table, floors 1 to kFloorCount.
  static std::string TableText();

  /// Expected number of draws of a count map (general, special, element or extra-ball cells).
  static double ExpectedCount(const Weights& counts);
  /// Expected share of the weight that keys in `keys` hold.
  static double Share(const Weights& types, const std::vector<int>& keys);
};
