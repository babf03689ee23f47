// The once-a-day award and the running-time counter.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "player/GameDataFixture.h"

namespace {

using qztest::GameDataFixture;

// Each case begins with a game process already running, because SetUp calls StartProcess after the
// fixture's own set-up. The award cases ask for or claim the award through data(), then compare
// the live record, the saved one and what the next process offers after Restart. The counter cases
// drive Engine::Tick and read the two places where a full minute is reported, achievement 101 and
// mission 5.
class Award : public GameDataFixture {
 protected:
  void SetUp() override {
    GameDataFixture::SetUp();
    StartProcess();
  }
  int GameTimeReports() {
    // A new player has no achievements, so Find gives null until the first report, which counts as
    // 0.
    const MsgState* tier = record().Achievements.Find(101);
    return tier ? tier->Nums : 0;
  }
  int OnlineReports() { return data().MissionGet(5)->Nums; }
};

TEST_F(Award, NewPlayerIsOfferedTheAwardOncePerProcess) {
  EXPECT_TRUE(data().ShowDayAward());
  EXPECT_FALSE(data().ShowDayAward());
  Restart();
  EXPECT_TRUE(data().ShowDayAward()) << "unclaimed, so offered again in the next process";
}

TEST_F(Award, ClaimGrantsCoinsAndBonusOncePerDay) {
  const int64_t now = GameData::GetNowTime();
  data().AddDayAward(2, nullptr, nullptr, nullptr);
  EXPECT_EQ(data().GetGolds(), 200);
  EXPECT_EQ(record().AddBallsEndTime, now + 7200);
  EXPECT_EQ(record().DayAward, StartDay());
  const MsgPlayer saved = SavedRecord();
  EXPECT_EQ(saved.Golds, 200);
  EXPECT_EQ(saved.DayAward, StartDay());

  // The mark has to come before the second claim, which must neither pay nor write.
  MarkUnsaved();
  data().AddDayAward(2, nullptr, nullptr, nullptr);
  EXPECT_EQ(data().GetGolds(), 200);
  EXPECT_EQ(record().AddBallsEndTime, now + 7200);
  EXPECT_FALSE(SavedSinceMark());

  Restart();
  EXPECT_FALSE(data().ShowDayAward()) << "claimed today";
  AdvanceDays(1);
  Restart();
  EXPECT_TRUE(data().ShowDayAward());
  data().AddDayAward(1, nullptr, nullptr, nullptr);
  EXPECT_EQ(data().GetGolds(), 300);
}

TEST_F(Award, AwardBecomesAvailableOnlyAtTheNextStart) {
  data().AddDayAward(1, nullptr, nullptr, nullptr);
  AdvanceDays(1);
  EXPECT_FALSE(data().ShowDayAward()) << "past midnight in the same process";
  data().AddDayAward(1, nullptr, nullptr, nullptr);
  EXPECT_EQ(data().GetGolds(), 100);
}

TEST_F(Award, EveryMinuteOfPlayReportsOnlineAndGameTime) {
  data().OnlineTimeTotal = 59.9f;
  // 59.9 + 0.2 passes 60, so a minute is reported and the counter restarts at 0, not at 0.1.
  engine::Engine::Tick(0.2f);
  EXPECT_EQ(GameTimeReports(), 1);
  EXPECT_EQ(OnlineReports(), 1);
  EXPECT_FLOAT_EQ(data().OnlineTimeTotal, 0) << "the seconds beyond the minute are dropped";
  engine::Engine::Tick(0.2f);
  EXPECT_FLOAT_EQ(data().OnlineTimeTotal, 0.2f);
  EXPECT_EQ(SavedRecord().Missions.Find(5)->Nums, 1);
}

TEST_F(Award, PausedTimeDoesNotCount) {
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) engine::Engine::Tick(10);
  EXPECT_FLOAT_EQ(data().OnlineTimeTotal, 0);
  engine::Time::SetTimeScale(1);
  // The sixth tick reaches 60 and resets the counter; the seventh leaves 10.
  for (int i = 0; i < 7; ++i) engine::Engine::Tick(10);
  EXPECT_EQ(OnlineReports(), 1);
  EXPECT_FLOAT_EQ(data().OnlineTimeTotal, 10);
}

}  // namespace
