#pragma once
// One pointer event as the handlers see it: what happened, where (output pixels, and the same
// point in world units and in canvas pixels), which pointer, and where it went down. Made by Input
// while it dispatches; handlers borrow it for the call.
#include "engine/core/Math.h"

namespace engine {

/// Down: pressed. Drag: moved while pressed. Move: moved while up (a mouse hovering).
/// Up: released. Exit: the pointer left the window or was cancelled. Scroll: a wheel turned.
enum class PointerPhase { Down, Drag, Move, Up, Exit, Scroll };

struct PointerEventData {
  PointerPhase phase = PointerPhase::Down;
  int pointerId = 0;       // 0 the mouse, 1 + finger index for touches
  Vector2 position;        // output pixels, origin top-left, y down
  Vector2 worldPosition;   // through Camera::main() (the origin when there is no camera)
  Vector2 canvasPosition;  // canvas reference pixels, origin bottom-left, y up
  Vector2 pressPosition;   // output pixels where this pointer last went down
  bool pressed = false;    // the pointer is down (during Down and Drag)
  float scrollDelta = 0;   // Scroll: wheel notches, positive turned away from the user
};

}  // namespace engine
