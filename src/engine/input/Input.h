#pragma once
// Pointer and key input of the running engine (its state lives in the engine context). The window
// pump and the headless driver queue events; Engine::Tick dispatches them first thing in the frame
// to the topmost UI control under the pointer, else to the world pointer area there, as a touch
// would.
// Keys are polled: GetKeyDown holds for the frame that delivered the press.
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class PointerHandler;
struct WindowEvent;

/// The keys the game reads. Escape is the back key: Escape on a keyboard, the Android back button.
enum class KeyCode { Escape };

class Input {
 public:
  static constexpr int kMousePointerId = 0;
  /// Touches are 1 + the finger index; injected events are the first finger's, as a touch
  /// screen would report them (a lifted finger hovers over nothing).
  static constexpr int kFirstTouchPointerId = 1;

  // ---- Feeding (window pump, driver); nothing is delivered before DispatchPendingEvents ----
  /// A pointer event at output pixels (origin top-left, y down).
  static void QueuePointer(PointerPhase phase, Vector2 screenPixels, int pointerId);
  /// A wheel turned by notches (positive away from the user) with the pointer at output pixels:
  /// delivered to the handler there, then up the UI tree until one scrolls.
  static void QueueWheel(Vector2 screenPixels, float notches);
  static void QueueKeyDown(KeyCode key);
  /// Translates a window event (pointer, back key); other kinds are ignored.
  static void QueueWindowEvent(const WindowEvent& event);
  /// A pointer event at world coordinates, placed on the screen through Camera::main() (or the
  /// default camera at the origin when the scene has none). For the headless driver and tests.
  static void InjectPointerAtWorld(PointerPhase phase, Vector2 world, int pointerId = kFirstTouchPointerId);
  static void InjectPointerAtScreen(PointerPhase phase, Vector2 screenPixels, int pointerId = kFirstTouchPointerId);
  static void InjectWheelAtWorld(Vector2 world, float notches);
  static void InjectBackKey() { QueueKeyDown(KeyCode::Escape); }

  // ---- Frame loop ----
  /// Delivers the queued pointer events in order and makes the queued keys this frame's key
  /// downs. Step 1 of Engine::Tick; events queued by a handler wait for the next call.
  static void DispatchPendingEvents();

  // ---- Queries ----
  /// Output pixels of the latest pointer event (mouse or touch), as handlers see it.
  static Vector2 mousePosition();
  /// True while the pointer of that id is down.
  static bool GetPointerHeld(int pointerId);
  /// True during the frame whose dispatch delivered a press of key.
  static bool GetKeyDown(KeyCode key);
  static bool GetBackKeyDown() { return GetKeyDown(KeyCode::Escape); }

  // ---- Conversions shared with the UI ----
  static Vector2 ScreenToWorld(Vector2 screenPixels);
  static Vector2 WorldToScreen(Vector2 world);
  static Vector2 ScreenToCanvas(Vector2 screenPixels);
  static Vector2 CanvasToScreen(Vector2 canvas);

  /// The handler that would receive a press at these output pixels (nullptr: none, or a UI
  /// element without a handler blocks it). For the driver and tests.
  static PointerHandler* HandlerAt(Vector2 screenPixels);

  /// Forgets queued events, pointer and key state.
  static void Reset();

 private:
  friend class PointerHandler;
  static void RegisterHandler(PointerHandler* handler);
};

}  // namespace engine
