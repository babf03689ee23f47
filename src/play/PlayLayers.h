#pragma once
// The physics layers and tags of the play scenes, and the collision matrix that goes with them.
// Templates and scene objects take their layers from here; every play scene (and the ball
// template) applies the matrix before its first step.
//
// The aiming guide has no layer of its own: it casts the ball's circle against the layers the
// ball collides with, so that it is the first ball's centre path.
struct PlayLayers {
  static constexpr int kWall = 8;        // solid walls, the top and the floor
  static constexpr int kBall = 9;        // balls: they never touch each other
  static constexpr int kBrick = 10;      // every brick kind (the board search and the loss trigger read it)
  static constexpr int kPickup = 11;     // extra-ball pickups and lasers (ball triggers)
  static constexpr int kBlast = 13;      // a brick touched by one breaks outright
  static constexpr int kRemove = 17;     // removes bricks and pickups without score
  static constexpr int kBeam = 18;       // a brick touched by one takes a hit
  static constexpr int kDeflector = 19;  // the spinner: kicks balls upward
  static constexpr int kBrickMask = 1 << kBrick;
  static constexpr const char* kBottomTag = "bottom";

  /// Balls ignore each other and the blasts and beams. Changes the matrix only where it differs,
  /// so calling it again costs nothing.
  static void ApplyCollisionMatrix();
};
