#pragma once
// The panel that ends a level until the result and continue screens exist: it says whether the
// level was won or lost, records the level's best star count on a win, and offers the next level
// (after a win) and a retry; in endless mode it shows the final and the best score and a retry.
// A component on a panel of each play scene, shown by the controller on a win and by the loss
// trigger on a loss.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

class PlainEndPanel : public engine::Component {
 public:
  /// Whether the panel shows a win (the result panel's flag).
  static bool win;

  /// This panel stands in for the continue offer: it always shows a loss.
  bool showsLoss = false;
  engine::Handle<engine::UiText> txtInfo, txtStage;
  engine::Handle<engine::GameObject> butNext, butReplay;

  /// Fills the panel, plays its cue, records the stars of a win and sends the result events.
  void OnEnable() override;
  /// The next level, in the same scene.
  void ButtonNext();
  /// The same level again.
  void ButtonRetry();
  /// Records a won level's best star count and sends the win events, without the panel (a quit
  /// on an empty board).
  static void SetEndGame();
  /// What the panel shows now: a win or a loss.
  bool showsWin() const { return !showsLoss && win; }

 private:
  static void RecordStars();
  /// Endless mode: the final score and the best score, and a retry for a new game.
  void ShowEndlessResult();
  /// Clears the board, then on the next frame starts the chosen level and hides the panel.
  void RestartLevel();
  engine::Routine CallNewLevel();
};
