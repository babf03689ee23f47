// The local wall clock: the real one through localtime_r, or a fixed one that tests and the
// headless loop set and move forward by hand.
#include "platform/SystemClock.h"

#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// The fixed clock keeps whole seconds and the fraction apart, so that many small frame steps do
// not lose precision against a count of about two billion seconds.
struct FixedClock {
  bool active = false;
  int64_t seconds = 0;
  double fraction = 0;  // 0 <= fraction < 1
};

FixedClock& Fixed() {
  static FixedClock clock;
  return clock;
}

// Wall-clock fields of the local zone read as if they were UTC: seconds since 1970 without any
// zone conversion, the way the game counts its clock second.
double RealLocalSeconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return static_cast<double>(timegm(&local)) + now.tv_nsec / 1e9;
}

}  // namespace

double SystemClock::NowLocalSecondsExact() {
  const FixedClock& f = Fixed();
  if (f.active) return static_cast<double>(f.seconds) + f.fraction;
  return RealLocalSeconds();
}

int64_t SystemClock::NowLocalSeconds() {
  const FixedClock& f = Fixed();
  if (f.active) return f.seconds;
  return static_cast<int64_t>(std::floor(RealLocalSeconds()));
}

LocalDateTime SystemClock::NowLocal() {
  using namespace std::chrono;
  const int64_t s = NowLocalSeconds();
  const sys_seconds t{seconds{s}};
  const sys_days day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> hms{t - day};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(hms.hours().count()),
          static_cast<int>(hms.minutes().count()),
          static_cast<int>(hms.seconds().count())};
}

bool SystemClock::SetFixed(const std::string& text) {
  using namespace std::chrono;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
      used != static_cast<int>(text.size()))
    return false;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
  const sys_seconds t = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
  SetFixedSeconds(t.time_since_epoch().count());
  return true;
}

void SystemClock::SetFixedSeconds(int64_t localSeconds) { Fixed() = {true, localSeconds, 0}; }

void SystemClock::Advance(double seconds) {
  FixedClock& f = Fixed();
  if (!f.active) return;
  const double total = f.fraction + seconds;
  const double whole = std::floor(total);
  f.seconds += static_cast<int64_t>(whole);
  f.fraction = total - whole;
}

void SystemClock::UseRealClock() { Fixed().active = false; }

bool SystemClock::IsFixed() { return Fixed().active; }

}  // namespace platform
