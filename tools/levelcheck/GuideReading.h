#pragma once
// How the guide player reads the aiming guide against the board it sees, as a person does: the
// bricks the guide's bounce markers land on (the nearer the launch line, the more urgent, and
// whether the volley can break them), the pickups its segments cross, and whether the path gets
// above the bricks, where the balls rattle among them. Nothing past the guide's three segments is
// known to it. Stateless.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

class GuideReading {
 public:
  /// A square, or a triangle named by the corner of its right angle.
  enum class Shape { Square, BottomLeft, BottomRight, TopRight, TopLeft };
  struct Brick {
    double x = 0, y = 0;
    int value = 0;  // the hits it still takes
    Shape shape = Shape::Square;
  };
  struct Pickup {
    double x = 0, y = 0;
    int balls = 0;  // the balls it gives; 0 for a laser or a spinner
  };
  struct Segment {
    double x0 = 0, y0 = 0, x1 = 0,
           y1 = 0;  // from the launch point or a bounce to the next bounce
  };
  struct Board {
    std::vector<Brick> bricks;
    std::vector<Pickup> pickups;
    double launchX = 0, launchY = -6.22;
    int volley = 1;  // the balls the next volley shoots
  };

  static constexpr double kRowPitch = 1.15;    // one row of the board
  static constexpr double kPickupReach = 0.5;  // a path passing this close to a pickup takes it

  /// The bricks and pickups on the board, from the endless controller's state.
  static Board See(const nlohmann::json& endless);
  /// The guide as drawn, from the same state; empty when it is hidden.
  static std::vector<Segment> Guide(const nlohmann::json& endless);
  static double DistanceToSegment(double px, double py, const Segment& segment);
  /// How many steps of the board bring the brick onto the launch line (at least 1).
  static double StepsToLine(const Board& board, const Brick& brick) {
    return std::max(1.0, std::round((brick.y - board.launchY) / kRowPitch));
  }
  /// How good the aim that draws `guide` looks; higher is better.
  static double Value(const Board& board, const std::vector<Segment>& guide);
};
