#pragma once
// The endless-mode controller: the same board, pools, aiming and volley as level mode (its
// PlayController base), but every step of the board draws a new row from the floor table, bricks
// carry the floor number, there is no win, the best score is kept in the player record and undo
// works from a snapshot kept in memory. One per endless scene, reached through `instane`; its
// statics are its own, apart from those of the level controller.
#include <functional>
#include <string>
#include <vector>

#include "content/EndlessModeConfig.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "play/PlayController.h"

namespace engine {
class UiText;
}  // namespace engine

class GameEndless : public PlayController<GameEndless> {
 public:
  /// The current floor: the rows generated so far, 1 at the start of a game.
  static int curFloor;
  /// The floor at the last touch press, for undo.
  static int lastFloor;
  /// The floor table: entry f - 1 builds the rows of floor f.
  static std::vector<EndlessModeConfig> MapDataList;

  /// The best endless score, as shown; reaches the player record with the next save.
  int endlessMaxScore = 0;
  /// The best score before this game began: beating it is a new best.
  int bestBeforeGame = 0;

  // ---- Snapshot, in memory only (undo) ----
  std::string lastStrKeys, lastStrValues;
  /// The score and the launch point at the last touch press and release.
  int lastScore = 0;
  engine::Vector2 lastPosBall{0, BoardGeometry::kLaunchY};

  // ---- Scene references of endless mode ----
  engine::Handle<engine::UiText> bestScore;
  std::string bestTxt, scoreTxt;

  /// wireScene sets the scene's field values (references, grid) before the controller wakes.
  explicit GameEndless(std::function<void(GameEndless&)> wireScene = {}) : PlayController(std::move(wireScene)) {}

  // ---- Callbacks, a new game, score and save (GameEndless.cpp) ----
  /// Creation: the mode flag, the texts, the best score, the singleton, the booster badges.
  void Awake() override;
  /// Start: the floor table, the pool holder, the events, and a new game.
  void Start() override;
  /// Rewrites the start label when asked to.
  void FixedUpdate() override;
  /// Starts a new endless game: one ball, floor 1, a single row at the top.
  void StartPlay();
  /// Reads the floor table "Config/endless" into MapDataList.
  void LoadMapData();
  /// Appends one generated row of curFloor to keys and values.
  void GetCurFloorData();
  /// Takes the in-memory snapshot texts into the board lists (undo).
  void LoadDataMapPlaying();
  void CalculateMaxScore();
  /// Shows the score, the floor and the best score.
  void SetStar();
  /// Keeps the snapshot in memory and raises the record's best endless score.
  void SaveGame();
  /// Raises the record's best endless score to this game's best and stores the record.
  void StoreBestScore() const;
  /// This game's score beat every game before it.
  bool NewBest() const { return score > bestBeforeGame; }

  // ---- Aiming and the turn (GameEndlessTurn.cpp) ----
  void PointerDown();
  void PointerUp();
  /// Ends the turn; the board steps after `time` seconds unless a booster ended it.
  void EndTurn(float time);
  engine::Routine EndTurnWait(float time);
  /// One step of the board and the new row of the next floor.
  engine::Routine MoveNext();
  /// Pushes the board back up four rows (after a continue).
  engine::Routine ObjectMoveUp();
  /// There is no win in endless mode: a row is always to come.
  void CheckKeys();
  /// Stops time under the pause panel; an empty board only marks that rows are to come.
  void ButtonPause();
  /// For 100 coins the volley in flight is taken back: the board as the turn began, the score
  /// and the floor of the last touch press.
  void UnDo();

 private:
  std::string StageText() const;
};

extern template class PlayController<GameEndless>;
