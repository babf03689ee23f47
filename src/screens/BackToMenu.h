#pragma once
// The confirmation that leaves a play scene for the menu. Built closed on the pause panel's layer
// of the HUD; the pause panel's menu button shows it. Opening it sets the back key's status.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UiText;
}  // namespace engine

class BackToMenu : public engine::Component {
 public:
  /// The menu scene's build index.
  static constexpr int kMenuSceneIndex = 1;

  engine::Handle<engine::UiText> Title, YesTxt, NoTxt;

  /// The back key's status and the captions in the player's language.
  void OnEnable() override;
  /// Time runs again, the board goes back to the pools, and the menu scene loads.
  void ButtonYes();
  /// Back to the pause panel.
  void ButtonNo();
};
