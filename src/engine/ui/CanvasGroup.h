#pragma once
// Fades and locks a whole branch of the UI: its alpha multiplies the colours of every element
// below it, interactable false makes the controls below ignore the pointer, and blocksRaycasts
// false lets the pointer pass through the branch to what lies beneath. Used for dimmed dialogs
// and fades; set by scene builders and screens.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
