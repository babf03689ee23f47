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
  // From about two bricks a row to about three by floor 60, then quickly to four and a half by
  // floor 100, slowly on to four and a half by floor 150 and to five and a third by floor 200
  // (counting the specials), where rows of six come:
  // each brick needs as many hits as its floor, so a few more bricks a row is a lot more work;
  // the gaps between them are where balls get through. The balls keep pace with the floor number,
  // so it is the bricks a row that decide how far a player gets.
  return Map(f, {{1, {{1, 30}, {10, 20}, {25, 12}, {40, 8}, {60, 5}, {100, 0}}},
                 {2, {{1, 50}, {10, 45}, {25, 40}, {40, 35}, {60, 30}, {100, 10}, {150, 7}, {200, 0}}},
                 {3, {{1, 20}, {10, 30}, {25, 36}, {40, 38}, {60, 40}, {100, 35}, {150, 32}, {200, 15}}},
                 {4, {{8, 0}, {10, 5}, {25, 12}, {40, 17}, {60, 20}, {100, 35}, {150, 35}, {200, 35}}},
                 {5, {{30, 0}, {45, 2}, {60, 5}, {100, 20}, {150, 24}, {200, 35}}},
                 {6, {{150, 0}, {200, 15}}}});
}

EndlessFloorPlan::Weights GeneralType(int f) {
  // Plain squares at first; triangles from floor 9, a quarter of the bricks by floor 40.
  Anchors triangle{{8, 0}, {15, 6}, {40, 9}, {60, 10}};
  return Map(
      f, {{1, {{1, 100}, {15, 76}, {40, 64}, {60, 60}}}, {3, triangle}, {4, triangle}, {5, triangle}, {6, triangle}});
}

EndlessFloorPlan::Weights SpecialCount(int f) {
  // No special brick before floor 6; one in three rows by floor 30, one in two by floor 60,
  // more than four in five by floor 200.
  return Map(f, {{0, {{1, 100}, {5, 100}, {10, 85}, {30, 66}, {60, 52}, {100, 40}, {200, 32}}},
                 {1, {{5, 0}, {10, 15}, {30, 34}, {60, 44}, {100, 50}, {200, 52}}},
                 {2, {{35, 0}, {45, 2}, {60, 4}, {100, 10}, {200, 16}}}});
}

EndlessFloorPlan::Weights SpecialType(int f) {
  // The helpful blast bricks come first; the double squares take over from floor 15.
  return Map(f, {{2, {{10, 0}, {15, 30}, {30, 45}, {60, 55}, {100, 68}, {200, 75}}},
                 {7, {{1, 50}, {30, 16}, {60, 12}, {100, 8}, {200, 6}}},
                 {8, {{1, 50}, {30, 16}, {60, 12}, {100, 8}, {200, 6}}},
                 {9, {{12, 0}, {20, 10}, {60, 9}, {100, 7}, {200, 5}}},
                 {10, {{15, 0}, {25, 10}, {60, 12}, {100, 9}, {200, 8}}}});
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
  // A pickup in every row, two in more and more rows from floor 10: the stock of balls has to
  // keep up with bricks that carry the floor number. Past floor 60 the second pickup goes and
  // rows without one come, nearly one row in two by floor 200: from there the balls fall behind
  // the numbers, which is what ends a game.
  return Map(f, {{0, {{60, 0}, {100, 10}, {150, 22}, {200, 45}}},
                 {1, {{1, 100}, {10, 100}, {30, 80}, {60, 65}, {100, 85}, {150, 76}, {200, 55}}},
                 {2, {{10, 0}, {30, 20}, {60, 35}, {100, 12}, {150, 3}, {200, 0}}}});
}

EndlessFloorPlan::Weights AddBallQty(int f) {
  // Bigger pickups from floor 15, so that missing one costs more the higher the floor; past
  // floor 60 they shrink again, to one ball each by floor 200.
  return Map(f, {{1, {{1, 100}, {15, 100}, {30, 80}, {60, 70}, {100, 85}, {150, 92}, {200, 100}}},
                 {2, {{15, 0}, {30, 20}, {60, 24}, {100, 15}, {150, 8}, {200, 0}}},
                 {3, {{40, 0}, {60, 6}, {100, 0}}}});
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
