#pragma once
// Plays one endless game as a person does, from what the screen shows: before each volley it sweeps
// the aim across the field, reads the guide the game draws for each aim against the board
// (GuideReading), settles on the aim that looks best and lets go a little off it, as a finger does.
// Nothing is tried and taken back; the game is played to its first loss, and the continue offer is
// declined. Used by quellzor-levelcheck --endless --player guide, one game per thread.
#include <random>

#include "EndlessGame.h"
#include "GuideReading.h"

class GuidePlayer {
 public:
  explicit GuidePlayer(EndlessSettings settings) : settings_(std::move(settings)), hand_(settings_.seed * 7919 + 17) {}

  EndlessResult Play();

 private:
  struct Look {
    double angle = 0;
    double value = 0;
  };

  /// Drags the aim to each of `angles` (pressing first when `pressed` is false) and reads the guide
  /// against `board`, the board as it stands while the player aims.
  std::vector<Look> Sweep(class GameProcess& game, const BoardView& view, const GuideReading::Board& board,
                          const std::vector<double>& angles, bool& pressed) const;
  /// The aim the player settles on: the best look of the even sweep and of closer ones around it.
  Look Choose(class GameProcess& game, const BoardView& view, const GuideReading::Board& board) const;
  /// Draws the board as it stands into the screenshot folder, named by strength, seed and floor.
  void Screenshot(class GameProcess& game, const EndlessResult& result) const;
  /// Where the finger lets go: the chosen aim, off by the player's aiming error.
  EndlessGame::Shot Release(const BoardView& view, double angle);

  EndlessSettings settings_;
  std::mt19937_64 hand_;
};
