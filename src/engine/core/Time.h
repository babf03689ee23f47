#pragma once
// Game clock. Read anywhere; written only by the engine's frame loop (and timeScale by the game).
// timeScale 0 stops game time and fixed steps; unscaled values keep running.

namespace engine {

class Time {
 public:
  static float time();            // game seconds since start-up (scaled)
  static float deltaTime();       // game seconds of this frame; fixedDeltaTime inside FixedUpdate
  static float fixedDeltaTime();  // 0.02 s by default
  static void SetFixedDeltaTime(float seconds);
  static float fixedTime();  // game seconds at the start of the current fixed step
  static float timeScale();
  static void SetTimeScale(float scale);  // 0 or more
  static float unscaledTime();
  static float unscaledDeltaTime();
  static long long frameCount();
  static bool inFixedTimeStep();
  /// Fraction 0..1 of a fixed step elapsed since the last one, for drawing bodies between steps.
  static float fixedInterpolation();
};

}  // namespace engine
