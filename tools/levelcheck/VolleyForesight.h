#pragma once
// A great player's sense of where a volley goes past what the guide shows: the path is followed
// bounce after bounce through the board it sees, every ball of the volley takes it until a brick on
// it breaks, and the balls after that take the new path. The balls are points, as the guide's are,
// and meet each other nowhere; it is a reading, not the game's physics. Stateless.
#include "GuideReading.h"

class VolleyForesight {
 public:
  struct Outcome {
    GuideReading::Board after;  // the board once the volley is home, before the step
    int ballsGained = 0;        // from the extra-ball pickups the paths cross
    int64_t broken = 0;         // hits the volley lands
  };

  /// The volley of board.volley balls shot at `angle` degrees above the horizon.
  static Outcome Foresee(const GuideReading::Board& board, double angle);
  /// How good the board after `outcome` looks to the player; higher is better.
  static double Value(const GuideReading::Board& before, const Outcome& outcome);
};
