#pragma once
// What Input asks of the UI, which lies above the world and takes the pointer first. The UI's
// controls are pointer handlers, so the UI sits above input: it hands these to the engine context,
// which gives them to Input.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct UiPointerHooks {
  /// The element under a point in canvas pixels that catches the pointer, or nullptr.
  GameObject* (*elementAt)(Vector2 canvasPoint);
  /// Whether the object is the root of a UI tree: the handler of a UI element is looked for up to
  /// its root, and handlers at or below a root are not world handlers.
  bool (*isRoot)(const GameObject& object);
};

}  // namespace engine
