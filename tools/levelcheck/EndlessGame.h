#pragma once
// What the endless bots share: their settings and report, and what they do with a game: start it on
// its own data folder, read the endless controller's state, aim from the launch point, shoot and
// wait for the volley's end. Stateless; each bot owns its GameProcess.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "BoardView.h"

class GameProcess;

struct EndlessSettings {
  std::string game;            // the quellzor program
  std::string assets;          // the asset folder the game reads its floor table from
  std::string workDir;         // data folders go below it
  std::string player;          // "guide" (plays from the guide) or "preview" (tries aims
                               // in a scout)
  std::string strength;        // "casual", "good" or "great", for the report
  int candidates = 7;          // directions looked at before each volley, evenly spread
  int refine = 0;              // then this many closer ones on each side of the two best
  double aimError = 0;         // the guide player lets go this far off its aim (degrees, one sigma)
  bool foresight = false;      // the guide player follows the volley on past the
                               // guide in its head
  uint64_t seed = 1;           // the game's random seed (and the guide player's hand)
  int stopFloor = 0;           // stop once this floor is reached (0: play to the loss)
  double wallLimit = 3600;     // seconds of real time before the game is left where it stands
  double volleySeconds = 600;  // game time a volley may take before the run counts as stuck
  bool verbose = false;        // one line per volley on standard error
  std::string screenshots;     // the guide player draws the board into this folder every 50 floors
};

struct EndlessResult {
  std::string player;
  std::string strength;
  uint64_t seed = 0;
  int floor = 0;  // the floor on the board when the game ended or was left
  int score = 0;
  int volleys = 0;
  bool lost = false;
  double wallSeconds = 0;
  int replayMismatches = 0;    // replays in a scout that did not give the live board
  std::string replayMismatch;  // what the first such replay got wrong
  int replays = 0;             // scout games started and brought to the live game's board
  int undoFaults = 0;          // undos after which the board, balls or score differed from before
  std::string undoFault;       // what the first such undo changed
  std::string note;            // why the game ended: lost, the time limit, the stop floor
                               // or an error
};

class EndlessGame {
 public:
  struct Shot {
    double x = 0, y = 0;  // the world point pressed and released
  };

  static std::vector<std::string> Args(const EndlessSettings& settings, const std::string& dataDir);
  /// A fresh data folder whose player record holds `coins`.
  static void PrepareDataDir(const EndlessSettings& settings, const std::string& dataDir, int coins);
  /// The endless controller's part of a state answer; throws when the game is not in endless mode.
  static nlohmann::json State(GameProcess& game);
  static BoardView View(const nlohmann::json& endless);
  static int Volley(const BoardView& board) { return board.levelBall + board.otherBall; }
  /// Aims at `angle` degrees above the horizon from the launch point; the point to press, or none
  /// when there is no room to aim that way.
  static std::optional<Shot> AimPoint(const BoardView& board, double angle);
  /// One pointer event at the shot's point ("down", "drag" or "up"); throws when refused.
  static void Pointer(GameProcess& game, const char* phase, const Shot& shot);
  static void Shoot(GameProcess& game, const Shot& shot);
  /// Runs the volley just shot until the player may aim again (true) or the game is lost (false).
  static bool AwaitAiming(GameProcess& game, double volleySeconds);
  /// A report of the settings' game, not played yet.
  static EndlessResult NewResult(const EndlessSettings& settings);
  /// Takes the floor and score from the state before a volley; why the game stops here (the stop
  /// floor or the time limit), or nothing when it goes on.
  static std::optional<std::string> StopBefore(const EndlessSettings& settings, const nlohmann::json& state,
                                               double elapsedSeconds, EndlessResult& result);
  /// The game is lost: the report takes its last floor and score, and the player turns the continue
  /// offer down, so the loss ends the game.
  static void EndLost(GameProcess& game, EndlessResult& result);
};
