#pragma once
// The continue offer of both play scenes, opened by the loss trigger while the level has not had
// its second chance: for 100 coins the three lowest rows are cleared and play goes on; closing it,
// or letting its countdown run out, opens the result panel with a loss. A component on the offer's
// root, built closed by the scene: it acts each time the offer is shown.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

class ControlContinue : public engine::Component {
 public:
  engine::Handle<engine::UiText> Title, txtClearThree, txtStarNumber, txtGoldNumber;
  /// The whole countdown and the seconds left of it.
  float timeBuyRubyStart = 8;
  float timeBuyRuby = 0;
  /// The countdown ring, filled by the share of time left.
  engine::Handle<engine::UiImage> imgTimeRun;
  /// The whole seconds left, in the middle of the ring.
  engine::Handle<engine::UiText> txtTime;
  /// The result panel that follows a close.
  engine::Handle<engine::GameObject> panelEndgame;

  /// Opens the offer: counters, texts, a full countdown, and the out-of-moves events in level mode.
  void OnEnable() override;
  /// The countdown: at its end the offer closes into the result panel.
  void Update() override;

  /// Pays the continue and clears the three lowest rows; with too few coins the shop opens and
  /// the offer stays.
  void ButtonContinue();
  /// Declines (also the back key): the result panel shows the loss.
  void ButtonClose();
  /// After a tenth of a second the result panel replaces the offer.
  engine::Routine ShowEndGame();

 private:
  void ShowCountdown();
};
