#include "app/WindowLoop.h"

#include <iostream>
#include <memory>

#include "app/GameApp.h"
#include "app/StopSignal.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/window/FrameClock.h"
#include "engine/window/Window.h"
#include "screens/OutGame.h"

namespace {

// Hands the window's events to the game; false once the window asks to close.
bool DispatchEvents(engine::Window& window) {
  bool open = true;
  for (const engine::WindowEvent& e : window.PumpEvents()) {
    switch (e.type) {
      // Closing the window is the exit confirmation's "Yes": the record is on disk, then the end.
      case engine::WindowEventType::Quit:
        OutGame::QuitGame();
        open = false;
        break;
      case engine::WindowEventType::Paused: engine::Engine::SendApplicationPause(true); break;
      case engine::WindowEventType::Resumed: engine::Engine::SendApplicationPause(false); break;
      case engine::WindowEventType::Resized: break;  // the renderer reads the new size each frame
      default: engine::Input::QueueWindowEvent(e); break;
    }
  }
  return open;
}

}  // namespace

int WindowLoop::Run(const AppOptions& options) {
  std::unique_ptr<engine::Window> window = engine::Window::Open();
  if (!window) {
    std::cerr << "quellzor: cannot open a window (no display?); --headless runs without one\n";
    return 1;
  }
  const std::string error =
      GameApp::Start(options, window->CreateRenderBackend(), std::make_unique<engine::SdlMixerAudioBackend>());
  if (!error.empty()) {
    std::cerr << "quellzor: " << error << "\n";
    return 2;
  }
  engine::FrameClock clock(window->refreshRate());
  while (!StopSignal::raised() && !engine::Engine::QuitRequested() && DispatchEvents(*window))
    GameApp::Frame(clock.Tick());
  // The engine owns the window's renderer, so it goes first.
  GameApp::Stop();
  return 0;
}
