/*
 * Wraps one SDL window from start-up to shutdown and translates its events. Open starts the video
 * and event subsystems and the destructor ends them, so a Window exists only while they run.
 * PumpEvents drains SDL's queue through Translate, which also keeps the button, pause and close
 * state between calls. Positions leave in drawable pixels: mouse points are scaled by ToPixels,
 * finger positions are multiplied by the drawable's size.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const WindowConfig& config) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  // Touch screens should not also move the mouse: touches arrive as finger events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The same in the other direction, so that one mouse press is not reported a second time as a
  // finger.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Makes Android deliver its back button as the key SDLK_AC_BACK, which Translate turns into a
  // Back event.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (config.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                 (config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        config.width, config.height, flags);
  if (!window) {
    Log::Error(std::string("cannot open the window: ") + SDL_GetError());
    // No Window exists yet on this path, so no destructor will end the subsystems started above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 180, 320);
  // The constructor is private, which rules out std::make_unique. From here on the Window owns the
  // SDL window.
  return std::unique_ptr<Window>(new Window(window, config));
}

Window::Window(SDL_Window* window, const WindowConfig& config) : window_(window), config_(config) {}

Window::~Window() {
  // The window has to go before the video subsystem it depends on.
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<RenderBackend> Window::CreateRenderBackend() {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (config_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, flags);
  if (!renderer) {
    Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Error(std::string("cannot make a renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  Log::Info(std::string("renderer: ") + (info.name ? info.name : "?"));
  return std::make_unique<SdlRenderBackend>(renderer);
}

PixelSize Window::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

PixelSize Window::drawableSize() const {
  int w = 0, h = 0;
  // The renderer's output is the drawable; without one, ask the window.
  SDL_Renderer* r = SDL_GetRenderer(window_);
  if (r)
    SDL_GetRendererOutputSize(r, &w, &h);
  else
    SDL_GL_GetDrawableSize(window_, &w, &h);
  // Falls back to the size in points, which amounts to a pixel scale of 1.
  if (w <= 0 || h <= 0) return windowSize();
  return {w, h};
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window_);
  // SDL gives a rate of 0 when it is unknown, so that case takes the fallback too.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60;
}

Vector2 Window::ToPixels(float x, float y) const {
  PixelSize win = windowSize(), px = drawableSize();
  // A window 540 points wide with a drawable 1080 pixels wide gives kx = 2, so x = 100 becomes
  // 200. A window of zero size keeps the factor 1 instead of dividing by zero.
  float kx = win.width > 0 ? static_cast<float>(px.width) / win.width : 1;
  float ky = win.height > 0 ? static_cast<float>(px.height) / win.height : 1;
  return {x * kx, y * ky};
}

std::vector<WindowEvent> Window::PumpEvents() {
  std::vector<WindowEvent> events;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    WindowEvent out{};
    // The return value decides, not the content of out: a wheel event of zero notches fills out
    // and is still dropped.
    if (Translate(&e, out)) events.push_back(out);
  }
  return events;
}

bool Window::Translate(const void* sdlEvent, WindowEvent& out) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  PixelSize px = drawableSize();
  switch (e.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      out = {WindowEventType::Quit, {}};
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      // Remembered because later motion events take their pressed flag from it.
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      out = {mouseDown_ ? WindowEventType::PointerDown : WindowEventType::PointerUp,
             ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0, mouseDown_, false};
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      out = {WindowEventType::PointerMove, ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0,
             mouseDown_, false};
      return true;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      // With flipped (natural) scrolling SDL reports the opposite sign; negating it keeps positive
      // meaning away from the user.
      const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
      out = {WindowEventType::Wheel, ToPixels(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY))};
      out.wheel = notches;
      return notches != 0;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 of the window.
      Vector2 p{e.tfinger.x * px.width, e.tfinger.y * px.height};
      WindowEventType type = e.type == SDL_FINGERDOWN ? WindowEventType::PointerDown
                             : e.type == SDL_FINGERUP ? WindowEventType::PointerUp
                                                      : WindowEventType::PointerMove;
      // The mask and the added 1 keep touch ids within 1 to 65536, so a finger never shares id 0
      // with the mouse.
      out = {type, p, 1 + static_cast<int>(e.tfinger.fingerId & 0xFFFF), e.type != SDL_FINGERUP, true};
      return true;
    }
    case SDL_KEYDOWN:
      // A held key keeps sending key-down events; only the first one may count, or holding Back
      // would go back repeatedly.
      if (e.key.repeat) return false;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        out = {WindowEventType::Back, {}};
        return true;
      }
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_LEAVE:
          // Ends the press, so moves after the pointer returns are reported as not pressed until
          // the button goes down again.
          mouseDown_ = false;
          out = {WindowEventType::PointerLeave, {}, 0, false, false};
          return true;
        // SDL sends this for size changes by the user and by the program alike, so
        // SDL_WINDOWEVENT_RESIZED needs no case of its own.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          out = {WindowEventType::Resized, {static_cast<float>(px.width), static_cast<float>(px.height)}};
          return true;
        // Minimising also loses focus: report each change of state once.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (paused_) return false;
          paused_ = true;
          out = {WindowEventType::Paused, {}};
          return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          // Whichever of the two events comes first resumes; the second finds paused_ already
          // false and is dropped.
          if (!paused_) return false;
          paused_ = false;
          out = {WindowEventType::Resumed, {}};
          return true;
        // SDL can also send SDL_QUIT when its last window closes, so one click may yield two Quit
        // events and the receiver has to cope with both.
        case SDL_WINDOWEVENT_CLOSE:
          closeRequested_ = true;
          out = {WindowEventType::Quit, {}};
          return true;
        default: return false;
      }
    default: return false;
  }
}

}  // namespace engine
