/*
 * Turns steady-clock readings into frame times. A long stall is cut to maxDelta and the excess is
 * dropped, since last_ moves on to now regardless.
 */
#include "engine/window/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrameClock::FrameClock(int refreshHz) : interval_(refreshHz > 0 ? 1.0 / refreshHz : 0) {}

float FrameClock::Snap(double measured) const {
  measured = std::clamp(measured, 0.0, static_cast<double>(maxDelta));
  if (interval_ <= 0) return static_cast<float>(measured);
  double frames = std::round(measured / interval_);
  // At 60 Hz an interval is 16.67 ms, so 17.5 ms snaps to one interval while 20 ms stays as
  // measured.
  if (frames >= 1 && std::fabs(measured - frames * interval_) <= 0.1 * interval_)
    return static_cast<float>(std::min(frames * interval_, static_cast<double>(maxDelta)));
  return static_cast<float>(measured);
}

float FrameClock::Tick() {
  auto now = std::chrono::steady_clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    return static_cast<float>(interval_ > 0 ? interval_ : 1.0 / 60);
  }
  double measured = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return Snap(measured);
}

}  // namespace engine
