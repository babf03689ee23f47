#pragma once
// Plays one endless game through the real game, as a player would, and reports the floor it
// reaches before its first loss. The live game only ever shoots the chosen aims; the aims are tried
// first in a scout game that replays the live game's shots (a seeded game with the same commands is
// the same game) and then tries each candidate, taking it back with the undo. Used by
// quellzor-levelcheck --endless, one bot per game on its own thread.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "BoardView.h"

struct EndlessSettings {
  std::string game;            // the quellzor program
  std::string assets;          // the asset folder the game reads its floor table from
  std::string workDir;         // data folders go below it
  std::string strength;        // "good" or "great", for the report
  int candidates = 7;          // directions tried before each volley, evenly spread
  int refine = 0;              // then this many closer ones on each side of the two best
  uint64_t seed = 1;           // the game's random seed
  int stopFloor = 0;           // stop once this floor is reached (0: play to the loss)
  double wallLimit = 3600;     // seconds of real time before the game is left where it stands
  double volleySeconds = 600;  // game time a volley may take before the run counts as stuck
  bool verbose = false;        // one line per volley on standard error
};

struct EndlessResult {
  std::string strength;
  uint64_t seed = 0;
  int floor = 0;  // the floor on the board when the game ended or was left
  int score = 0;
  int volleys = 0;
  bool lost = false;
  double wallSeconds = 0;
  int replayMismatches = 0;  // replays in a scout that did not give the live board
  std::string replayMismatch;  // what the first such replay got wrong
  int replays = 0;           // scout games started and brought to the live game's board
  int undoFaults = 0;        // undos after which the board, balls or score differed from before
  std::string undoFault;     // what the first such undo changed
  std::string note;          // why the game ended: lost, the time limit, the stop floor or an error
};

class EndlessBot {
 public:
  explicit EndlessBot(EndlessSettings settings) : settings_(std::move(settings)) {}

  EndlessResult Play();

 private:
  struct Shot {
    double x = 0, y = 0;  // the world point pressed and released
  };
  struct Trial {
    double angle = 0;
    bool aimed = false;
    bool stuck = false;
    BoardView after;   // the board when the last ball is home, before the step
    double value = 0;
  };

  std::vector<std::string> GameArgs(const std::string& dataDir) const;
  /// A data folder whose player holds coins enough for every undo of a long game.
  void PrepareDataDir(const std::string& dataDir) const;
  /// The endless controller's part of a state answer; throws when the game is not in endless mode.
  static nlohmann::json EndlessState(class GameProcess& game);
  static BoardView View(const nlohmann::json& endless);
  /// Aims at `angle` degrees above the horizon from the launch point; the point pressed, or none
  /// when there is no room to aim that way.
  static std::optional<Shot> AimPoint(const BoardView& board, double angle);
  static void Shoot(class GameProcess& game, const Shot& shot);
  /// Replaces the scout by a new game that has played every shot of the live game so far.
  void Rescout(std::unique_ptr<class GameProcess>& scout, const std::vector<Shot>& shots, const BoardView& live,
               EndlessResult& result) const;
  /// Runs the volley just shot until the player may aim again or the game is lost.
  bool AwaitAiming(class GameProcess& game) const;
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
