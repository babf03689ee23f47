#pragma once
// Plays one endless game through the real game, as a player would, and reports the floor it
// reaches before its first loss. The live game only ever shoots the chosen aims; the aims are tried
// first in a scout game that replays the live game's shots (a seeded game with the same commands is
// the same game) and then tries each candidate, taking it back with the undo. Used by
// quellzor-levelcheck --endless --player preview, one bot per game on its own thread.
#include <memory>
#include <string>
#include <vector>

#include "EndlessGame.h"

class EndlessBot {
 public:
  explicit EndlessBot(EndlessSettings settings) : settings_(std::move(settings)) {}

  EndlessResult Play();

 private:
  using Shot = EndlessGame::Shot;
  struct Trial {
    double angle = 0;
    bool aimed = false;
    bool stuck = false;
    BoardView after;  // the board when the last ball is home, before the step
    double value = 0;
  };

  /// Replaces the scout by a new game that has played every shot of the live game so far.
  void Rescout(std::unique_ptr<class GameProcess>& scout, const std::vector<Shot>& shots, const BoardView& live,
               EndlessResult& result) const;
  /// Shoots `angle` in the scout, reads the board once the last ball is home and takes the volley
  /// back. An undo that does not give back the board it started from leaves the scout unusable
  /// (*spoilt); the caller then replays a new one.
  Trial Try(class GameProcess& scout, double angle, EndlessResult& result, bool* spoilt) const;
  std::vector<Trial> TryAll(std::unique_ptr<class GameProcess>& scout, const std::vector<Shot>& shots,
                            const BoardView& live, const std::vector<double>& angles, EndlessResult& result) const;
  /// The trials of the evenly spread directions and, when refining, of closer ones, best first.
  std::vector<Trial> Choose(std::unique_ptr<class GameProcess>& scout, const std::vector<Shot>& shots,
                            const BoardView& live, EndlessResult& result) const;
  static double Value(const BoardView& before, const Trial& trial);
  /// What an undo changed of the board it should have restored; empty when nothing.
  static std::string UndoDifference(const BoardView& before, const BoardView& after);

  EndlessSettings settings_;
};
