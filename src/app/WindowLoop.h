#pragma once
// The game in a desktop window: opens the resizable portrait window, starts the game with the SDL
// renderer and audio, then runs a frame per display refresh (vsync) with the real frame time until
// the window is closed, the game quits or the process is interrupted. Run by main().
#include "app/AppOptions.h"

class WindowLoop {
 public:
  /// Returns the process exit status: 0 after a clean close, 1 when no window opens, 2 when the
  /// options do not let the game start (the error is on standard error).
  static int Run(const AppOptions& options);
};
