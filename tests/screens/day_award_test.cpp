// The daily award dialog in the real menu, which opens it when it starts: offered once per
// process and once per day by the day clock; the plain award pays 100 coins and an hour of extra
// balls, flies the coins to the copied counter and closes when they land, and the menu then shows
// the new count; the ad doubles it only once the ad has paid, an ad closed early pays nothing;
// nothing is paid twice.
#include <string>

#include "MenuFixture.h"
#include "config/AchieveType.h"
#include "config/Configure.h"
#include "config/MissType.h"
#include "platform/ads/AdNetwork.h"
#include "player/AwardState.h"
#include "player/GameData.h"
#include "screens/MainScript.h"
#include "screens/UIDayAward.h"
#include "services/admob.h"

namespace {

class DayAward : public MenuFixture {
 protected:
  static constexpr const char* kAward = "Menu/UIDayAward/Box/BtnAward";
  static constexpr const char* kAdAward = "Menu/UIDayAward/Box/BtnAdAward";
  static constexpr const char* kDay = "2024-03-05 10:00:00";

  void SetUp() override {
    LevelFixture::SetUp();
    ads.instant = true;
    ads.fillRate = 1;
  }
  /// The menu on the day's clock, with the award it opened at its start (if any) started too.
  void StartDay(const std::string& clock) {
    StartMenu(clock);
    driver.Frames(1);
  }
  void RestartDay(const std::string& clock) {
    GameApp::Stop();
    StartDay(clock);
  }
  static MsgPlayer& Record() { return *GameData::instance->playerData; }
  static int Golds() { return GameData::instance->GetGolds(); }
  Json Award() const { return driver.State()["dialogs"]["dayaward"]; }
  bool Open() { return driver.Until("dialog:dayaward", 0).ok; }
  static int AddBallsReports() {
    const MsgState* first = Record().Achievements.Find(
        Configure::GetAchieveByType(static_cast<int>(AchieveType::AddBallsNum))->front().Id);
    return first ? first->Nums : 0;
  }
  static int64_t BonusLeft() { return GameData::instance->GetAddBallsTime(); }
  /// Frames until the dialog has closed itself (at most five seconds): the coin flight's end ran.
  bool UntilClosed() {
    for (int frame = 0; frame < 300 && Open(); ++frame) driver.Frames(1);
    return !Open();
  }
};

TEST_F(DayAward, ThePlainAwardPaysFliesItsCoinsAndClosesWhenTheyLand) {
  StartDay(kDay);
  const int before = Golds();
  ASSERT_TRUE(Open()) << "a new player's first menu";
  Json award = Award();
  EXPECT_EQ(award["labels"]["Title"], "Daily Award");
  EXPECT_EQ(award["labels"]["Award"], "Receive");
  EXPECT_EQ(award["labels"]["AdAward"], "Receive");
  EXPECT_EQ(award["item"], "Sprites/Multiple20_big");
  EXPECT_EQ(award["counters"]["gold"], std::to_string(before));

  driver.Click(kAward);
  EXPECT_EQ(Golds(), before + 100);
  EXPECT_NEAR(static_cast<double>(BonusLeft()), 3600, 1);
  EXPECT_EQ(Record().DayAward, Record().NowDays);
  EXPECT_EQ(AddBallsReports(), 1);
  award = Award();
  EXPECT_TRUE(award["counters"]["flight"]["flying"].get<bool>());
  EXPECT_EQ(award["buttons"], Json({{"BtnAward", false}, {"BtnAdAward", false}})) << "locked while the coins fly";

  // A second press while the coins fly pays and counts nothing.
  driver.Call("UIDayAward", "AwardBtnClick", nullptr);
  EXPECT_EQ(Golds(), before + 100);
  EXPECT_EQ(AddBallsReports(), 1);

  // The coin rises for about 0.9 s and flies on to the counter; the dialog closes as it lands.
  const float pressed = Time();
  driver.Frames(60);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Award()["counters"]["flight"]["flying"].get<bool>());
  ASSERT_TRUE(UntilClosed());
  EXPECT_GT(Time() - pressed, 1.5f);
  EXPECT_LT(Time() - pressed, 3.f);
  EXPECT_EQ(Menu()["labels"]["GoldTxt"], std::to_string(before + 100)) << "the menu shows the new count";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(DayAward, TheAdDoublesTheAwardOnceItHasPaid) {
  StartDay(kDay);
  const int before = Golds();
  ASSERT_TRUE(Open());
  driver.Click(kAdAward);
  ASSERT_TRUE(driver.Until("ad_showing", 2).ok);
  EXPECT_EQ(Golds(), before) << "nothing before the ad's end";
  ASSERT_TRUE(driver.Until("ad_closed", 2).ok);
  EXPECT_EQ(Golds(), before + 200);
  EXPECT_NEAR(static_cast<double>(BonusLeft()), 7200, 1);
  EXPECT_EQ(GameData::instance->MissionGet(static_cast<int>(MissType::SeeAd))->Award, AwardState::Complete);
  EXPECT_EQ(AddBallsReports(), 1);
  const MsgState* ads =
      Record().Achievements.Find(Configure::GetAchieveByType(static_cast<int>(AchieveType::RewardAdNum))->front().Id);
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->Nums, 1);
  EXPECT_TRUE(UntilClosed());
}

TEST_F(DayAward, AnAdClosedEarlyPaysNothingAndTheDialogWaits) {
  ads.instant = false;
  ads.latencySeconds = 0;
  StartDay(kDay);
  ASSERT_TRUE(driver.Until("ad_loaded:" + admob::loginRateADUnitId, 2).ok);
  const int before = Golds();
  ASSERT_TRUE(Open());
  driver.Click(kAdAward);
  ASSERT_TRUE(driver.Until("ad_showing", 2).ok);
  EXPECT_TRUE(driver.Call("AdNetwork", "CloseShowingAd", nullptr).get<bool>());
  ASSERT_TRUE(driver.Until("ad_closed", 2).ok);
  driver.Frames(10);
  EXPECT_EQ(Golds(), before);
  EXPECT_LT(Record().DayAward, Record().NowDays);
  EXPECT_EQ(AddBallsReports(), 0);
  EXPECT_TRUE(Open());
  EXPECT_EQ(Award()["buttons"], Json({{"BtnAward", true}, {"BtnAdAward", true}}));

  // The plain award is still there.
  driver.Click(kAward);
  EXPECT_EQ(Golds(), before + 100);
}

TEST_F(DayAward, AnAwardAlreadyClaimedTodayGrantsNothingAndTheDialogStays) {
  StartDay(kDay);
  ASSERT_TRUE(Open());
  Record().DayAward = Record().NowDays;  // claimed meanwhile (on another screen)
  const int before = Golds();
  driver.Click(kAward);
  driver.Click(kAdAward);
  ASSERT_TRUE(driver.Until("ad_closed", 2).ok);
  driver.Frames(5);
  EXPECT_EQ(Golds(), before);
  EXPECT_EQ(BonusLeft(), 0);
  EXPECT_EQ(AddBallsReports(), 0);
  EXPECT_TRUE(Open());
}

TEST_F(DayAward, WithoutACoinCounterTheDialogClosesAtOnce) {
  StartDay(kDay);
  driver.Call("UIDayAward", "OnClose", nullptr);
  driver.Frames(1);
  ASSERT_FALSE(Open());
  ASSERT_NE(UIDayAward::Open(&MainScript::instance->gameObject(), nullptr, nullptr), nullptr);
  driver.Frames(1);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Award()["counters"]["gold"].is_null());
  const int before = Golds();
  driver.Click(kAward);
  EXPECT_EQ(Golds(), before + 100);
  driver.Frames(1);
  EXPECT_FALSE(Open()) << "nothing would land, so nothing holds it open";
}

TEST_F(DayAward, TheItemIsTheVipBonusForAVipPlayer) {
  StartDay(kDay);
  EXPECT_EQ(Award()["item"], "Sprites/Multiple20_big");
  GameData::instance->SetVip();
  RestartDay(kDay);
  ASSERT_TRUE(Open()) << "still unclaimed, so offered again in the next process";
  EXPECT_EQ(Award()["item"], "Sprites/Multiple_big");
}

TEST_F(DayAward, ItIsOfferedOncePerProcessAndOncePerDay) {
  StartDay(kDay);
  ASSERT_TRUE(Open()) << "a new player's first start";
  driver.Call("UIDayAward", "OnClose", nullptr);
  driver.Frames(1);
  EXPECT_EQ(UIDayAward::OpenIfDue(&MainScript::instance->gameObject(), nullptr, nullptr), nullptr)
      << "once per process, claimed or not";

  // Unclaimed: offered again at the next start of the same day; claimed: not until the next day.
  RestartDay(kDay);
  ASSERT_TRUE(Open());
  driver.Click(kAward);
  ASSERT_TRUE(UntilClosed());
  RestartDay("2024-03-05 18:00:00");
  EXPECT_FALSE(Open());
  RestartDay("2024-03-06 08:00:00");
  EXPECT_TRUE(Open()) << "a new day brings a new award";
}

}  // namespace
