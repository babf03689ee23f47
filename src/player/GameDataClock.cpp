// GameData's clocks: the clock second and the day number, both counted on the device's local
// wall clock without any time-zone conversion.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/SystemClock.h"
#include "player/GameData.h"

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kDayZero = 1577836800;  // 2020-01-01 00:00:00 as a clock second

}  // namespace

int64_t GameData::GetNowTime() {
  const double now = platform::SystemClock::NowLocalSecondsExact();
  const double whole = std::floor(now);
  const double fraction = now - whole;
  auto second = static_cast<int64_t>(whole);
  // Round half to even: 1.5 gives 2 and 2.5 gives 2.
  if (fraction > 0.5 || (fraction == 0.5 && second % 2 != 0)) ++second;
  return second;
}

int GameData::GetNowDays() {
  const double days = (platform::SystemClock::NowLocalSecondsExact() - kDayZero) / kSecondsPerDay;
  return static_cast<int>(std::trunc(days));
}

int GameData::SaturateToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
