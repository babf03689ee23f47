#pragma once
// Where things stand in the demo field, in world units: the walls, the launch line and the ball.
// The picture shows 10.75 units across; the launch line is the game's bottom line y = -6.22.
// Read by the demo scene's builder and by its behaviours.
#include "engine/core/Math.h"

struct DemoLayout {
  static constexpr float kFieldHalfWidth = 5.2f;  // inner faces of the side walls
  static constexpr float kFieldTop = 7.4f;        // inner face of the top wall
  static constexpr float kLaunchY = -6.22f;       // the bottom line the balls start from and return to
  static constexpr float kBallRadius = 0.13f;
  static constexpr float kFloorTop = kLaunchY - kBallRadius - 0.02f;
  static constexpr float kWallThickness = 1.f;  // colliders reach well outside the field
  static constexpr float kWallLine = 0.08f;     // the bright line drawn on each wall's face

  static constexpr float kBallSpeed = 16.f;  // units per second, far below Box2D's limit
  static constexpr float kRollSpeed = 20.f;  // the roll along the bottom line to the gather point
  static constexpr int kVolleySize = 15;
  static constexpr int kStepsBetweenBalls = 5;  // 0.1 s at the 0.02 s fixed step

  /// Aims must climb at least this steeply (degrees above the horizon).
  static constexpr float kMinAimDegrees = 8.f;
  /// A press must be this far above the launch line to aim.
  static constexpr float kMinAimHeight = 0.3f;
  static constexpr float kGuideLength = 50.f;

  // Physics layers: the game's ball layer, and its aiming-guide surfaces for walls and shapes.
  static constexpr int kBallLayer = 9;
  static constexpr int kSurfaceLayer = 16;

  static constexpr engine::Vector2 StartLaunchPoint() { return {0.f, kLaunchY}; }
};
