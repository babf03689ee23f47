#pragma once
// What Input keeps between calls: the events the window pump and the driver queued, each pointer's
// press and hover, this frame's keys and every live pointer handler. Owned by the engine context,
// so that every engine starts with no pointer down and no event pending.
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandler.h"
#include "engine/input/UiPointerHooks.h"

namespace engine {

struct InputState {
  struct QueuedPointer {
    PointerPhase phase;
    Vector2 position;
    int pointerId;
    float scroll = 0;  // Scroll: wheel notches
  };

  struct Pointer {
    Vector2 pressPosition;
    bool pressed = false;
    Handle<PointerHandler> press;  // the handler the pointer went down on
    Handle<PointerHandler> hover;  // the handler the pointer is over
  };

  explicit InputState(UiPointerHooks uiHooks) : ui(uiHooks) {}

  UiPointerHooks ui;
  std::vector<QueuedPointer> queued;
  std::vector<KeyCode> queuedKeys;
  std::vector<KeyCode> keysDown;
  std::map<int, Pointer> pointers;
  Vector2 lastPosition;
  std::vector<Handle<PointerHandler>> handlers;  // every live handler, oldest first
};

}  // namespace engine
