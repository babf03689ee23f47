#pragma once
// The device's local clock. Tests and the headless driver can set it ("--clock"), after which it
// advances with game frames' unscaled time rather than with the wall clock.
#include <cstdint>
#include <string>

namespace platform {

struct LocalDateTime {
  int year, month, day, hour, minute, second;
};

class SystemClock {
 public:
  /// Seconds since 1970-01-01 00:00:00 in the local time zone's wall-clock terms (64 bits).
  static int64_t NowLocalSeconds();
  /// The same clock with the fraction of the current second.
  static double NowLocalSecondsExact();
  static LocalDateTime NowLocal();
  /// Fixes the clock at "YYYY-MM-DD HH:MM:SS"; false (and the clock unchanged) when malformed.
  static bool SetFixed(const std::string& text);
  static void SetFixedSeconds(int64_t localSeconds);
  /// Moves a fixed clock forward (the headless loop calls this with each frame's real time).
  static void Advance(double seconds);
  /// Back to the real clock.
  static void UseRealClock();
  static bool IsFixed();
};

}  // namespace platform
