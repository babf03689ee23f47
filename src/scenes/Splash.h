#pragma once
// Scene data of the splash in the start scene: a canvas with the game's name (the main logo,
// hidden until it grows in) and the ball-and-guide mark under it (the small logo, hidden until it
// slides in), driven by FirstScene. Stateless.
class Splash {
 public:
  static void Build();
};
