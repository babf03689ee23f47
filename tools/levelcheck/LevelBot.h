#pragma once
// Plays one level through the real game, as a player would, and chooses every aim by trying it
// first: before each volley the saved board is copied into scratch data folders, each candidate
// direction is played there by a resumed game, and the direction whose result looks best is then
// played in the game that runs the level from its start. Used by quellzor-levelcheck.
#include <cstdint>
#include <string>
#include <vector>

#include "BoardView.h"

struct BotSettings {
  std::string game;     // the quellzor program
  std::string assets;   // the asset folder the game reads the levels from
  std::string workDir;  // scratch folders go below it
  int candidates = 21;  // directions tried before each volley, evenly spread
  int refine = 2;       // then this many closer ones on each side of the two best
  int shortlist = 4;    // the best few are tried again turned by +-turn degrees
  double turn = 0.5;
  uint64_t seed = 7;           // the game's random seed
  double volleySeconds = 300;  // game time a volley may take before the run counts as stuck
  bool verbose = false;        // one line per turn on standard error
};

struct LevelResult {
  int level = 0;
  bool won = false;
  int turns = 0;
  int stars = 0;
  int score = 0;
  int maxScore = 0;
  double wallSeconds = 0;
  std::string note;  // why the level was not won
};

class LevelBot {
 public:
  explicit LevelBot(BotSettings settings) : settings_(std::move(settings)) {}

  LevelResult Play(int level);

 private:
  enum class Outcome { Aiming, Won, Lost, Stuck };
  struct Trial {
    double angle = 0;
    Outcome outcome = Outcome::Stuck;
    BoardView after;
    double value = 0;
  };

  std::vector<std::string> GameArgs(int level, const std::string& dataDir) const;
  /// Aims at `angle` degrees above the horizon (0 to the right) from the launch point and lets go.
  static bool Launch(class GameProcess& game, const BoardView& board, double angle);
  Outcome Await(class GameProcess& game) const;
  Trial Try(int level, const std::string& savedDir, const std::string& scratchDir, double angle) const;
  /// A trial of each angle, in the order given.
  std::vector<Trial> TryAll(int level, const BoardView& before, const std::string& savedDir, const std::string& root,
                            const std::vector<double>& angles) const;
  /// The trials of the evenly spread directions and of the closer ones, best first.
  std::vector<Trial> Choose(int level, const BoardView& before, const std::string& savedDir,
                            const std::string& root) const;
  static double Value(const BoardView& before, const Trial& trial);
  static void BestFirst(std::vector<Trial>& trials);

  BotSettings settings_;
};
