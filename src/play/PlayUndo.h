#pragma once
// Undo as both controllers run it, written once: for 100 coins the volley in flight is called
// back and the board, the score and the launch point return to the snapshot taken when the turn
// began. Each controller restores its own counters from its own snapshot between these steps.
// C is GameControll or GameEndless. Stateless; the controllers' UnDo calls it.
#include "engine/core/Math.h"

template <class C>
class PlayUndo {
 public:
  static constexpr int kPrice = 100;

  /// Takes the price and reports the use; false, with the shop opened, when the coins are too few.
  static bool Pay();
  /// A release launches again along the last direction, from `at`, without a new press.
  static void AllowRelaunch(C& c);
  static void RestoreLaunchPoint(C& c, engine::Vector2 at);
  /// The balls in flight go home without ending the turn, and the board is spawned anew from
  /// the controller's snapshot; the between-turns controls come back.
  static void RebuildBoard(C& c);
};
