// The clock second and the day number on the device's local wall clock, and what happens to the
// record's 32-bit seconds once the clock second no longer fits them.
#include <gtest/gtest.h>

#include <limits>

#include "player/GameDataFixture.h"

namespace {

using qztest::GameDataFixture;

// Puts the platform clock at a chosen instant and checks what GetNowDays and GetNowTime make of
// it. Most cases need no running game; the saturation case starts one because it needs a record to
// store the bonus end in. The last case switches to the real clock and compares it with the C
// library.
class Clocks : public GameDataFixture {};

TEST_F(Clocks, DayNumberTurnsAtLocalMidnight) {
  // Day 0 is 2020-01-01. For 2038-01-20, 18 years of 365 days plus 5 leap days plus 19 days make
  // 6594.
  const std::pair<const char*, int> cases[] = {
      {"2020-01-01 00:00:00", 0},   {"2020-01-01 23:59:59", 0},          {"2020-01-02 00:00:00", 1},
      {"2019-12-31 12:00:00", 0},  // less than a day before day 0 truncates toward zero
      {"2019-12-30 12:00:00", -1},  {"2024-03-10 00:00:00", StartDay()}, {"2024-03-09 23:59:59", StartDay() - 1},
      {"2038-01-20 00:00:00", 6594}};
  for (auto [clock, want] : cases) {
    ASSERT_TRUE(platform::SystemClock::SetFixed(clock)) << clock;
    EXPECT_EQ(GameData::GetNowDays(), want) << clock;
  }
}

TEST_F(Clocks, ClockSecondRoundsHalvesToEven) {
  const std::pair<double, int64_t> cases[] = {{1.5, 2}, {2.5, 2}, {2.25, 2}, {2.75, 3}, {3.5, 4}};
  for (auto [seconds, want] : cases) {
    // The clock goes back to 0 for each pair, or the advances would add up.
    platform::SystemClock::SetFixedSeconds(0);
    platform::SystemClock::Advance(seconds);
    EXPECT_EQ(GameData::GetNowTime(), want) << seconds;
  }
  ASSERT_TRUE(platform::SystemClock::SetFixed("2024-03-10 12:00:00"));
  EXPECT_EQ(GameData::GetNowTime(), 1710072000);
}

TEST_F(Clocks, ClockSecondKeepsCountingPast2038) {
  ASSERT_TRUE(platform::SystemClock::SetFixed("2040-01-01 00:00:00"));
  EXPECT_EQ(GameData::GetNowTime(), int64_t{2208988800});
}

TEST_F(Clocks, BonusEndSaturatesInsteadOfWrapping) {
  ASSERT_TRUE(platform::SystemClock::SetFixed("2038-01-19 03:00:00"));
  StartProcess();
  const int64_t now = GameData::GetNowTime();
  // The clock is 847 seconds short of the 32-bit limit, so a 3600-second bonus cannot fit. The end
  // is held at the limit and 847 seconds remain.
  ASSERT_GT(now + 3600, std::numeric_limits<int>::max());
  data().SetAddBalls(3600);
  EXPECT_EQ(record().AddBallsEndTime, std::numeric_limits<int>::max());
  EXPECT_EQ(SavedRecord().AddBallsEndTime, std::numeric_limits<int>::max());
  EXPECT_EQ(data().GetAddBallsTime(), std::numeric_limits<int>::max() - now)
      << "a wrapped end would read as a bonus long over";
  EXPECT_EQ(data().GetAddBalls(), 20);
}

TEST_F(Clocks, FixedClockTakesOnlyWellFormedDates) {
  const char* bad[] = {"2024-02-30 00:00:00",  "2024-13-01 00:00:00", "2024-03-10 24:00:00",
                       "2024-03-10 12:00:00x", "yesterday",           ""};
  for (const char* text : bad) {
    EXPECT_FALSE(platform::SystemClock::SetFixed(text)) << text;
    EXPECT_EQ(GameData::GetNowDays(), StartDay()) << "the clock stays where it was";
  }
  ASSERT_TRUE(platform::SystemClock::SetFixed("2024-02-29 23:59:59"));
  // 2024 is a leap year, so 29 February is accepted and one more second lands on 1 March.
  platform::SystemClock::Advance(1);
  const platform::LocalDateTime t = platform::SystemClock::NowLocal();
  EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second}),
            (std::vector<int>{2024, 3, 1, 0, 0, 0}));
}

TEST_F(Clocks, RealClockIsTheLocalWallClock) {
  platform::SystemClock::UseRealClock();
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  // timegm reads the local fields as if they were UTC, giving wall-clock seconds; the tolerance
  // covers the time between the two readings.
  EXPECT_NEAR(static_cast<double>(platform::SystemClock::NowLocalSeconds()), static_cast<double>(timegm(&local)), 2.0);
}

}  // namespace
