#pragma once
// The game without a window: reads one JSON command per line, answers each with one JSON line,
// and advances the game only when a command asks for frames. Stops at "quit", when the game
// itself quits, at the end of the input or when the process is interrupted. Run by main() with
// --headless, after GameApp::Start.
#include <iosfwd>

class HeadlessLoop {
 public:
  /// Returns the process exit status (0).
  static int Run(std::istream& in, std::ostream& out);
};
