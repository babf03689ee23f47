#include "EndlessFloorPlan.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using Anchors = std::initializer_list<std::pair<int, int>>;

// The weight at floor f on the broken line through (floor, weight) anchors, flat before the
// first and after the last, rounded to a whole number.
int Ramp(int f, Anchors anchors) {
  const auto* first = anchors.begin();
  const auto* last = anchors.end() - 1;
  if (f <= first->first) return first->second;
  if (f >= last->first) return last->second;
  for (const auto* a = first; a != last; ++a) {
    const auto* b = a + 1;
    if (f <= b->first) {
      const double t = double(f - a->first) / double(b->first - a->first);
      return static_cast<int>(std::lround(a->second + t * (b->second - a->second)));
    }
  }
  return last->second;
}

// The map of keys whose ramps are given, without the keys that weigh nothing on this floor.
EndlessFloorPlan::Weights Map(int f, std::initializer_list<std::pair<int, Anchors>> keys) {
  EndlessFloorPlan::Weights weights;
  for (const auto& [key, anchors] : keys)
    if (int w = Ramp(f, anchors); w > 0) weights.emplace_back(key, w);
  return weights;
}

// Brick codes: 1 square, 2 double square, 3-6 triangles, 7-10 blast squares; pickups: 18-20
// lasers, 24 spinner.
EndlessFloorPlan::Weights GeneralCount(int f) {
  // From one or two bricks a row to four or five: the board fills faster the higher it goes.
  return Map(f, {{1, {{1, 30}, {10, 15}, {25, 5}, {40, 0}}},
                 {2, {{1, 50}, {10, 40}, {25, 25}, {40, 15}, {60, 10}}},
                 {3, {{1, 20}, {10, 35}, {25, 40}, {40, 35}, {60, 25}}},
                 {4, {{8, 0}, {10, 10}, {25, 25}, {40, 35}, {60, 35}}},
                 {5, {{20, 0}, {30, 8}, {40, 12}, {60, 22}}},
                 {6, {{35, 0}, {45, 3}, {60, 8}}}});
}

EndlessFloorPlan::Weights GeneralType(int f) {
  // Plain squares at first; triangles from floor 9, a quarter of the bricks by floor 40.
  Anchors triangle{{8, 0}, {15, 6}, {40, 9}, {60, 10}};
  return Map(f, {{1, {{1, 100}, {15, 76}, {40, 64}, {60, 60}}}, {3, triangle}, {4, triangle}, {5, triangle}, {6, triangle}});
}

EndlessFloorPlan::Weights SpecialCount(int f) {
  // No special brick before floor 6; one in two rows by floor 25, often two from floor 40.
  return Map(f, {{0, {{1, 100}, {5, 100}, {10, 80}, {25, 55}, {45, 35}, {60, 25}}},
                 {1, {{5, 0}, {10, 20}, {25, 40}, {45, 50}, {60, 50}}},
                 {2, {{20, 0}, {30, 5}, {45, 15}, {60, 25}}}});
}

EndlessFloorPlan::Weights SpecialType(int f) {
  // The helpful blast bricks come first; the double squares take over from floor 15.
  return Map(f, {{2, {{10, 0}, {15, 30}, {30, 45}, {60, 55}}},
                 {7, {{1, 50}, {30, 16}, {60, 12}}},
                 {8, {{1, 50}, {30, 16}, {60, 12}}},
                 {9, {{12, 0}, {20, 10}, {60, 9}}},
                 {10, {{15, 0}, {25, 10}, {60, 12}}}});
}

EndlessFloorPlan::Weights ElementCount(int f) {
  return Map(f, {{0, {{1, 100}, {6, 100}, {12, 85}, {30, 70}, {60, 60}}},
                 {1, {{6, 0}, {12, 15}, {30, 28}, {60, 34}}},
                 {2, {{40, 0}, {60, 6}}}});
}

EndlessFloorPlan::Weights ElementType(int f) {
  return Map(f, {{18, {{1, 40}, {60, 30}}},
                 {19, {{1, 40}, {60, 30}}},
                 {20, {{15, 0}, {25, 10}, {60, 15}}},
                 {24, {{1, 20}, {20, 20}, {60, 25}}}});
}

EndlessFloorPlan::Weights AddBallCount(int f) {
  // One pickup a row at first, sometimes two in the middle floors to build a stock of balls;
  // from floor 45 rows without a pickup appear, so a player has to collect the big ones.
  return Map(f, {{0, {{44, 0}, {50, 12}, {60, 30}}},
                 {1, {{1, 100}, {20, 100}, {30, 90}, {45, 88}, {60, 62}}},
                 {2, {{20, 0}, {30, 10}, {45, 12}, {60, 8}}}});
}

EndlessFloorPlan::Weights AddBallQty(int f) {
  return Map(f, {{1, {{1, 100}, {15, 100}, {30, 85}, {60, 82}}},
                 {2, {{15, 0}, {30, 15}, {60, 14}}},
                 {3, {{40, 0}, {60, 4}}}});
}

}  // namespace

EndlessFloorPlan::FloorWeights EndlessFloorPlan::Floor(int floor) {
  return {GeneralCount(floor), GeneralType(floor), SpecialCount(floor), SpecialType(floor),
          ElementCount(floor), ElementType(floor), AddBallCount(floor), AddBallQty(floor)};
}

std::string EndlessFloorPlan::Line(const FloorWeights& weights) {
  std::string line;
  for (size_t j = 0; j < weights.size(); ++j) {
    if (j) line += '.';
    for (size_t n = 0; n < weights[j].size(); ++n) {
      if (n) line += ',';
      line += std::to_string(weights[j][n].first) + ":" + std::to_string(weights[j][n].second);
    }
  }
  return line + "\r\n";
}

std::string EndlessFloorPlan::TableText() {
  std::string text;
  for (int f = 1; f <= kFloorCount; ++f) text += Line(Floor(f));
  return text;
}

double EndlessFloorPlan::ExpectedCount(const Weights& counts) {
  double total = 0, sum = 0;
  for (const auto& [count, weight] : counts) {
    total += weight;
    sum += double(count) * weight;
  }
  return total > 0 ? sum / total : 0;
}

double EndlessFloorPlan::Share(const Weights& types, const std::vector<int>& keys) {
  double total = 0, share = 0;
  for (const auto& [key, weight] : types) {
    total += weight;
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) share += weight;
  }
  return total > 0 ? share / total : 0;
}
