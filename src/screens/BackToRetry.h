#pragma once
// The confirmation that restarts the game being played: the level from its map, or a new endless
// game from floor 1. Built closed on the pause panel's layer of the HUD; the pause panel's retry
// button shows it. Opening it sets the back key's status.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

class BackToRetry : public engine::Component {
 public:
  engine::Handle<engine::UiText> Title, YesTxt, NoTxt;
  engine::Handle<engine::GameObject> panelPause;

  /// The back key's status and the captions in the player's language.
  void OnEnable() override;
  /// Time runs again, the board goes back to the pools, the game starts over; both panels hide.
  void ButYes();
  /// Back to the pause panel.
  void ButNo();
};
