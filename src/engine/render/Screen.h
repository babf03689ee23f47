#pragma once
// The game's view of the screen: the size in pixels of the 9:16 picture the game is drawn in (the
// letterboxed part of the window), which the camera-fit component reads. 1080 x 1920 when no
// renderer exists.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace engine
