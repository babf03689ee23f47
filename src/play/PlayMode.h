#pragma once
// The running mode's controller as the balls, bricks and pickups see it: its events, its board
// lists, its counters and the calls they make. This is the one place that picks the controller
// by Configure::EndlessMode: GameEndless while it is set, else GameControll. Stateless.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "play/GameEvent.h"

class PlayMode {
 public:
  static GameEvent& eventX2();
  static GameEvent& eventBallComeBack();
  static std::vector<int32_t>& keysDim();
  static std::vector<int32_t>& valuesDim();
  /// Writes a cell of the board lists; an index outside them is ignored with a log line.
  static void SetKey(int index, int32_t code);
  static void SetValue(int index, int32_t value);
  /// The cell's code, or 0 outside the lists.
  static int32_t Key(int index);

  /// Balls released so far in this volley, and whether more are to leave.
  static int ballShooted();
  static bool shotBall();
  /// The turn-ended flag of the controller (not the ball class's counter).
  static bool turnEnded();

  static void SetTextBall();
  static void SetPosBallFirst(engine::Vector2 pos);
  static void EndTurn(float time);
  /// The points of a broken brick, added to the score; 0 without a controller.
  static int CalculateScore();
  /// An extra-ball pickup showing value was taken.
  static void AddPickupBalls(int value);
  /// Runs a routine on the controller (the recall's wait); false without a controller.
  static bool StartOnController(engine::Routine routine);
  /// The endless controller runs: its first ball rolls home like the others.
  static bool endless();
};
