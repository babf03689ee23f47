#pragma once
// What the checker reads of a level in progress from the driver's state: the board lists, the
// rows stepped, the ball counters, score and stars. Made from one "state" answer; the board rows
// it reports are counted from the visible bottom row (negative once a row has passed below it).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct BoardView {
  std::vector<int32_t> keys, values;
  int slMoveNext = 0;
  int levelBall = 0;
  int otherBall = 0;
  int score = 0;
  int maxScore = 0;
  int star = 0;
  double launchX = 0, launchY = 0;

  /// Reads the level controller's part of a state answer; nullopt with the missing field named
  /// in *error.
  static std::optional<BoardView> FromState(const nlohmann::json& state, std::string* error);

  /// The visible row of board list index i: rows step down one at a time as the board moves.
  int RowOf(size_t i) const { return static_cast<int>(i) / 9 - slMoveNext; }
  /// The numbers the remaining bricks show, summed (a double-strength square counts twice).
  int64_t Strength() const;
  /// The same with the bricks near the launch line weighing more: what is left to break, and how
  /// soon it has to go.
  double Danger() const;
  /// How much a brick weighs in the danger by the steps of the board that bring it onto the launch
  /// line: the next step (1) loses unless this volley breaks it, each step further gives a turn more.
  static double DangerWeight(int steps);
  int Bricks() const;
  /// The lowest visible row holding a brick, or a large number when none is left.
  int LowestRow() const;
};
