#pragma once
// The exit confirmation of the main menu, built closed over the menu: "Yes" ends the game once the
// player record is on disk, "No" (and the back key again) hides it. Opening it sets the menu's
// back-key status. Closing the window ends the game the same way (QuitGame).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UiText;
}  // namespace engine

class OutGame : public engine::Component {
 public:
  engine::Handle<engine::UiText> Title, YesTxt, NoTxt;

  /// The back key's status and the captions in the player's language.
  void OnEnable() override;
  /// Button sound; the process ends with exit code 0.
  void ButtonYes();
  /// Button sound; hidden again, the back key's status back to none.
  void ButtonNo();

  /// Writes the player record to disk (when it is loaded) and asks the main loop to stop after
  /// this frame; the loop then ends the process with exit code 0.
  static void QuitGame();
};
