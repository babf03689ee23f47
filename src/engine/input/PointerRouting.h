#pragma once
// How pointer events travel past the handler under the pointer: a wheel turn goes up the UI tree
// until a handler scrolls, and a press on a control inside a scroll view becomes the view's drag
// once the pointer has travelled kDragThreshold canvas units. Used by Input while it dispatches;
// the UI tree's roots are known through the hooks the canvases hand over.
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/UiPointerHooks.h"

namespace engine {

class GameObject;
class PointerHandler;

class PointerRouting {
 public:
  /// Canvas units of travel from the press after which a drag is handed over.
  static constexpr float kDragThreshold = 24;

  /// Whether the object lies in a UI tree (at or below one of its roots).
  static bool InsideUi(const GameObject& object, const UiPointerHooks& ui);
  /// from, then the enabled handlers on its element's ancestors, nearest first, up to and
  /// including its UI root; only from itself for world handlers. Empty for nullptr.
  static std::vector<PointerHandler*> Chain(PointerHandler* from, const UiPointerHooks& ui);
  /// The nearest handler above from that takes drags from its children, once the pointer has
  /// moved from pressCanvas to nowCanvas past the threshold; nullptr otherwise.
  static PointerHandler* DragTaker(PointerHandler& from, Vector2 pressCanvas, Vector2 nowCanvas,
                                   const UiPointerHooks& ui);
};

}  // namespace engine
