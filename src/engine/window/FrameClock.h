#pragma once
// The window loop's frame timing: measures the wall time between frames and, with vsync, snaps
// it to whole display intervals so that game time advances evenly at 60 and 120 Hz instead of
// carrying the timer's jitter. Owned by the app loop; Tick once per frame.
#include <chrono>

namespace engine {

class FrameClock {
 public:
  /// refreshHz 0 (or unknown) disables snapping.
  explicit FrameClock(int refreshHz = 60);
  /// Seconds since the previous Tick (the first Tick returns one display interval), snapped
  /// to a multiple of the display interval when within 10 % of one, at most maxDelta.
  float Tick();
  /// The snapping rule on a measured interval, for tests.
  float Snap(double measuredSeconds) const;

  static constexpr float maxDelta = 0.1f;

 private:
  double interval_;
  std::chrono::steady_clock::time_point last_{};
  bool started_ = false;
};

}  // namespace engine
