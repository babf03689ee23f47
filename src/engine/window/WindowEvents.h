#pragma once
// What the window's event pump reports, already translated from SDL: pointer events from the
// mouse and from touch fingers in output pixels (origin top-left of the drawable, y down, the
// space of Camera::ScreenToWorldPoint and RenderSystem::ScreenToCanvas), the back key, quit,
// resize and focus. The app loop hands them to the input module.
#include "engine/core/Math.h"

namespace engine {

enum class WindowEventType {
  PointerDown,   // mouse button or finger went down
  PointerMove,   // pointer moved; pressed tells whether it is down (a drag)
  PointerUp,     // released
  PointerLeave,  // the mouse left the window (also ends a drag)
  Wheel,         // the mouse wheel turned (wheel notches) with the pointer at position
  Back,          // Escape or the Android back key went down
  Quit,          // the window's close button or the system asked to quit
  Resized,       // the drawable's size changed (size in position, pixels)
  Paused,        // minimised or focus lost
  Resumed,       // restored or focus regained
};

struct WindowEvent {
  WindowEventType type;
  Vector2 position;      // output pixels (Resized: the new width and height)
  int pointerId = 0;     // 0 for the mouse, 1 + the finger index for touches
  bool pressed = false;  // PointerMove: a button or finger is down
  bool touch = false;    // came from a touch screen
  float wheel = 0;       // Wheel: notches, positive turned away from the user
};

}  // namespace engine
