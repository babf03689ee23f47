#pragma once
// The desktop window: a resizable portrait SDL window with a vsynced renderer at the drawable's
// full pixel size (sharp on HiDPI), its event pump and the display's refresh rate. Owned by the
// app's main loop; it must outlive the render backend it creates. hidden opens it unmapped, which
// Xvfb screenshot runs and tests use.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/window/WindowEvents.h"

struct SDL_Window;

namespace engine {

struct WindowConfig {
  int width = 540;  // window size in screen points
  int height = 960;
  std::string title = "Quellzor";
  bool vsync = true;
  bool hidden = false;
  bool resizable = true;
};

class Window {
 public:
  /// Initialises SDL video and opens the window; nullptr and a log line when that fails
  /// (no display).
  static std::unique_ptr<Window> Open(const WindowConfig& config = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// A backend that draws into this window. One per window; the window must outlive it.
  std::unique_ptr<RenderBackend> CreateRenderBackend();

  /// Reads every pending SDL event and returns the translated ones, in order.
  std::vector<WindowEvent> PumpEvents();
  /// The window's size in screen points and the drawable's size in pixels.
  PixelSize windowSize() const;
  PixelSize drawableSize() const;
  /// Refresh rate of the display the window is on, in Hz (60 when the system does not say).
  int refreshRate() const;
  /// True once a Quit event was pumped.
  bool closeRequested() const { return closeRequested_; }

 private:
  /// Translates one SDL event (an SDL_Event*) into zero or one WindowEvent.
  bool Translate(const void* sdlEvent, WindowEvent& out);
  Window(SDL_Window* window, const WindowConfig& config);
  Vector2 ToPixels(float x, float y) const;

  SDL_Window* window_ = nullptr;
  WindowConfig config_;
  bool mouseDown_ = false;
  bool paused_ = false;
  bool closeRequested_ = false;
};

}  // namespace engine
