#pragma once
// The rate prompt: asks a player who enjoys the game for a five-star review, with a button to the
// store page and a close button. Made from the template "Prefab/rate" inside the screen that
// opens it (the result panel, later the menu); it lives until one of its buttons is pressed.
#include "engine/core/Handle.h"
#include "feedback/ClosableDialog.h"

namespace engine {
class UiText;
}  // namespace engine

class UIRate : public ClosableDialog {
 public:
  engine::Handle<engine::UiText> Title, Desc1, Desc2, GoBtn;

  /// The prompt's texts in the player's language.
  void Start() override;
  /// Closes the prompt and opens the store page, which records the rating.
  void RateBtnClick();
  void CloseBtnClick() override;
};
