// The wallet and what the player owns: coins with their saves and the coin counter, aim-assist
// uses, the extra-balls bonus and its expiry, ball skins and VIP days.
#include <gtest/gtest.h>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "player/CoinFlight.h"
#include "player/GameDataFixture.h"

namespace {

using qztest::GameDataFixture;

// Changes coins, bonuses, skins and VIP through data() and checks both the live record and the
// saved one. SetUp starts the process, so each test has a record to work on. Time never passes by
// waiting: the coin counter moves with engine ticks, and expiry with steps of the platform clock.
// Tests often write fields of record() directly to set up a state, and that state counts as saved
// only once a later call on data() saves it. The parameterised aim-assist cases reuse the same
// fixture and helpers.
class Wallet : public GameDataFixture {
 protected:
  void SetUp() override {
    GameDataFixture::SetUp();
    StartProcess();
  }

  engine::UiText* Label(const std::string& shown) {
    auto* label = engine::GameObject::Create("Coins")->AddComponent<engine::UiText>();
    label->text = shown;
    return label;
  }

  // The label's text after every frame of 0.1 s until it stops changing for a second.
  static std::vector<std::string> CountFrames(engine::UiText* label, int frames) {
    // Takes exactly `frames` ticks and keeps one text for each, so a caller must ask for enough
    // frames to cover the remaining steps.
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      engine::Engine::Tick(0.1f);
      shown.push_back(label->text);
    }
    return shown;
  }

  // A tier has no entry before its first report, so a missing 1101 counts as 0 reports.
  int GoldAimReports() {
    const MsgState* tier = record().Achievements.Find(1101);
    return tier ? tier->Nums : 0;
  }

  // EndTime is a day number and the end day still counts, so 0 means VIP for today only. The
  // record must already hold a Vip entry.
  void MakeVip(int daysLeft) { record().Vip->EndTime = GameData::GetNowDays() + daysLeft; }
};

// A stand-in for the screens' coin effect, recording how the wallet started it.
class RecordingFlight : public CoinFlight {
 public:
  // Closes at once, so a test can count the callback without running frames for an animation.
  void Fly(engine::UiImage* startObject, std::function<void()> close) override {
    from = startObject;
    ++flights;
    if (close) close();
  }
  engine::UiImage* from = nullptr;
  int flights = 0;
};

TEST_F(Wallet, AddGoldsNeverGoesBelowZeroAndSaves) {
  data().AddGolds(300, nullptr, nullptr, nullptr);
  data().AddGolds(-500, nullptr, nullptr, nullptr);
  EXPECT_EQ(data().GetGolds(), 0);
  EXPECT_EQ(SavedRecord().Golds, 0);
}

// Paying exactly what is there is allowed: 100 from 99 is refused without a save, while 99 from 99
// leaves 0.
TEST_F(Wallet, ReduceGoldsRefusesWhatIsNotThere) {
  data().AddGolds(99, nullptr, nullptr, nullptr);
  MarkUnsaved();
  EXPECT_FALSE(data().ReduceGolds(nullptr, 100));
  EXPECT_EQ(data().GetGolds(), 99);
  EXPECT_FALSE(SavedSinceMark());
  // Paying 0 succeeds and does save, so the check that the refusal saved nothing has to come
  // before it.
  EXPECT_TRUE(data().ReduceGolds(nullptr, 0));
  EXPECT_TRUE(SavedSinceMark());
  EXPECT_TRUE(data().ReduceGolds(nullptr, 99));
  EXPECT_EQ(SavedRecord().Golds, 0);
}

TEST_F(Wallet, StarsAddUpAndSave) {
  data().AddTotalStars(3);
  data().AddTotalStars(2);
  EXPECT_EQ(data().GetTotalStars(), 5);
  EXPECT_EQ(SavedRecord().TotalStars, 5);
}

// The step is (220 - 120) / 10 = 10. The first step shows inside the call, nine frames bring the
// rest, and the two extra frames prove the counter stays at 220.
TEST_F(Wallet, CoinCounterStepsFromTheShownNumberToTheTarget) {
  engine::UiText* label = Label("120");
  data().ShowCoin(label, 220, 10, 0.1f);
  EXPECT_EQ(label->text, "130") << "the first step shows at once";
  const std::vector<std::string> want = {"140", "150", "160", "170", "180", "190", "200", "210", "220", "220", "220"};
  EXPECT_EQ(CountFrames(label, 11), want);
}

// Counting from 0 to 50 in 5 steps gives 10 a step; four frames finish it and the six run here
// leave a margin.
TEST_F(Wallet, CoinCounterFromALabelThatIsNotANumberStartsAtZero) {
  engine::UiText* label = Label("lots");
  data().ShowCoin(label, 50, 5, 0.1f);
  EXPECT_EQ(label->text, "10");
  EXPECT_TRUE(Logged("ShowCoin coin text is not a number: lots"));
  CountFrames(label, 6);
  EXPECT_EQ(label->text, "50");
}

// The first counter steps by 100 and the second by 1. If both ran, the first label would be at
// 1000 after these 12 frames; it stays at 100 because there is a single running counter, shared by
// all labels.
TEST_F(Wallet, NewCoinCounterStopsTheRunningOne) {
  engine::UiText* first = Label("0");
  engine::UiText* second = Label("0");
  data().ShowCoin(first, 1000, 10, 0.1f);
  data().ShowCoin(second, 10, 10, 0.1f);
  CountFrames(second, 12);
  EXPECT_EQ(first->text, "100") << "stopped after its first step";
  EXPECT_EQ(second->text, "10");
}

TEST_F(Wallet, AddGoldsAnimatesAnActiveLabelAndStartsItsCoinFlight) {
  engine::UiText* label = Label("0");
  auto* flight = label->gameObject().AddComponent<RecordingFlight>();
  auto* start = engine::GameObject::Create("Coin")->AddComponent<engine::UiImage>();
  int closed = 0;
  data().AddGolds(50, start, label, [&] { ++closed; });
  EXPECT_EQ(flight->flights, 1);
  EXPECT_EQ(flight->from, start);
  EXPECT_EQ(closed, 1);
  CountFrames(label, 12);
  EXPECT_EQ(label->text, "50");

  // With the label inactive the close callback isn't called either, so closed stays at 1. The
  // coins are still added and saved: 50 + 50 = 100.
  label->gameObject().SetActive(false);
  data().AddGolds(50, start, label, [&] { ++closed; });
  EXPECT_EQ(flight->flights, 1) << "an inactive label gets neither counter nor flight";
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(label->text, "50");
  EXPECT_EQ(SavedRecord().Golds, 100);
}

// One spending of a use: `uses` is the stock before it, `wantUses` the stock after it, and
// `wantGoldReports` the progress expected on achievement tier 1101.
struct AimCase {
  const char* name;
  bool vip;
  int uses;
  int wantUses;
  int wantGoldReports;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in failures instead
// of the struct's raw bytes.
void PrintTo(const AimCase& c, std::ostream* os) { *os << c.name; }

class AimAssist : public Wallet, public ::testing::WithParamInterface<AimCase> {};

// The mark comes after the uses are added, so the save it detects belongs to the spending. That
// save is expected even with no uses left, where the stock stays at 0.
TEST_P(AimAssist, SpendingAUse) {
  const AimCase& c = GetParam();
  if (c.vip) MakeVip(3);
  data().AddAimAssist(c.uses);
  MarkUnsaved();
  data().DecAimAssist();
  EXPECT_EQ(data().GetAimAssist(), c.wantUses);
  EXPECT_EQ(GoldAimReports(), c.wantGoldReports);
  EXPECT_TRUE(SavedSinceMark());
  EXPECT_EQ(SavedRecord().AimAssist, c.wantUses);
}

// A VIP's spending is reported when a use remains afterwards (2 to 1), but not for the last use.
// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Uses, AimAssist,
                         ::testing::Values(AimCase{"VipWithTwo", true, 2, 1, 1},
                                           AimCase{"VipWithTheLast", true, 1, 0, 0},
                                           AimCase{"VipWithNone", true, 0, 0, 0},
                                           AimCase{"SilverWithTwo", false, 2, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The type is 0 without uses, 1 with uses and 2 with uses while VIP. Having no uses outranks VIP:
// taking 10 from 2 stops at 0 and gives type 0 again.
TEST_F(Wallet, AimAssistTypeFollowsUsesAndVip) {
  EXPECT_EQ(data().GetAimAssistType(), 0);
  data().AddAimAssist(2);
  EXPECT_EQ(data().GetAimAssistType(), 1);
  MakeVip(0);
  EXPECT_EQ(data().GetAimAssistType(), 2);
  data().AddAimAssist(-10);
  EXPECT_EQ(data().GetAimAssist(), 0);
  EXPECT_EQ(data().GetAimAssistType(), 0);
}

// Extending adds to the old end and not to the current time: 10 s in, the end moves from start +
// 3600 to start + 7200, which leaves 7190 s. VIP raises the running bonus from 20 balls to 50, but
// gives none once it has expired.
TEST_F(Wallet, ExtraBallsBonusRunsUntilItsEndSecond) {
  const int64_t start = GameData::GetNowTime();
  EXPECT_EQ(data().GetAddBalls(), 0);
  EXPECT_TRUE(data().SetAddBalls(3600));
  EXPECT_EQ(record().AddBallsEndTime, start + 3600);
  EXPECT_EQ(SavedRecord().AddBallsEndTime, start + 3600);
  platform::SystemClock::Advance(10);
  data().SetAddBalls(3600);
  EXPECT_EQ(record().AddBallsEndTime, start + 7200) << "a running bonus is extended";
  EXPECT_EQ(data().GetAddBalls(), 20);
  MakeVip(1);
  EXPECT_EQ(data().GetAddBalls(), 50);
  EXPECT_EQ(data().GetAddBallsTime(), 7190);

  platform::SystemClock::Advance(7189);
  EXPECT_EQ(data().GetAddBallsTime(), 1);
  platform::SystemClock::Advance(1);
  EXPECT_EQ(data().GetAddBalls(), 0) << "the end second itself is over";
  EXPECT_EQ(data().GetAddBallsTime(), 0);
  EXPECT_EQ(data().InitAddBallsLeftTime(), "00:00");
  // The clock now stands at start + 7200 (10 + 7189 + 1), so a new 60 s bonus ends at start +
  // 7260.
  data().SetAddBalls(60);
  EXPECT_EQ(record().AddBallsEndTime, start + 7200 + 60) << "an expired bonus starts from now";
}

// Minutes are not carried into hours: 3725 s is 62 * 60 + 5, shown as 62:05, and 6000 s needs
// three digits. A time already past shows 00:00, not a negative number.
TEST_F(Wallet, ExtraBallsTimeLeftText) {
  const std::pair<int, const char*> cases[] = {{3725, "62:05"}, {59, "00:59"}, {6000, "100:00"},
                                               {600, "10:00"},  {0, "00:00"},  {-5, "00:00"}};
  for (auto [left, text] : cases) {
    record().AddBallsEndTime = static_cast<int>(GameData::GetNowTime() + left);
    EXPECT_EQ(data().InitAddBallsLeftTime(), text) << left;
  }
}

TEST_F(Wallet, VipLastsThroughItsEndDay) {
  MakeVip(0);
  EXPECT_TRUE(data().IsVip());
  EXPECT_TRUE(data().IsRemoveAD());
  AdvanceDays(1);
  EXPECT_FALSE(data().IsVip());
  record().Vip.reset();
  EXPECT_FALSE(data().IsVip());
}

// A missing, expired or ending-today VIP runs to today + 30. One that ends later is extended from
// its own end by 31, so today + 5 becomes today + 36. The listener fires once for each of the four
// grants.
TEST_F(Wallet, SetVipStartsOrExtendsTheDays) {
  const int today = GameData::GetNowDays();
  int bannerHidden = 0;
  data().OnVipGranted.AddListener([&] { ++bannerHidden; });
  const std::pair<std::optional<int>, int> cases[] = {
      {std::nullopt, today + 30}, {today - 4, today + 30}, {today, today + 30}, {today + 5, today + 36}};
  for (auto [endTime, want] : cases) {
    if (endTime) {
      record().Vip.emplace();
      record().Vip->EndTime = *endTime;
    } else {
      record().Vip.reset();
    }
    data().SetVip();
    EXPECT_EQ(record().Vip->EndTime, want);
    EXPECT_EQ(SavedRecord().Vip->EndTime, want);
  }
  EXPECT_EQ(bannerHidden, 4);
}

// The day's goods add 1, 0 and 1 to the three counts, so {4} is padded to {4, 0, 0} and becomes
// {5, 0, 1}. MakeVip(2) covers today and two more days, which allows three grants before the
// refusal.
TEST_F(Wallet, VipGoodsOncePerDay) {
  EXPECT_FALSE(data().RewardVipItem()) << "not VIP";
  MakeVip(2);
  EXPECT_TRUE(data().RewardVipItem());
  EXPECT_EQ(record().GoodsCount, (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(SavedRecord().GoodsCount, (std::vector<int>{2, 1, 2}));
  EXPECT_FALSE(data().RewardVipItem());
  AdvanceDays(1);
  EXPECT_TRUE(data().RewardVipItem());
  record().GoodsCount = {4};
  AdvanceDays(1);
  EXPECT_TRUE(data().RewardVipItem()) << "a short list is padded, not overrun";
  EXPECT_EQ(record().GoodsCount, (std::vector<int>{5, 0, 1}));
  AdvanceDays(1);
  EXPECT_FALSE(data().RewardVipItem()) << "the VIP days are over";
}

// Skin 1 is owned from the start. A second copy of skin 2 is appended and also counts for
// achievement 602.
TEST_F(Wallet, SkinsAreAddedEvenTwiceAndCounted) {
  EXPECT_TRUE(data().CheckHaveBall(1));
  EXPECT_FALSE(data().CheckHaveBall(2));
  data().AddBall(2);
  data().AddBall(2);
  EXPECT_EQ(record().BallList, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(SavedRecord().BallList, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(record().Achievements.Find(602)->Nums, 2);
}

// SetBallShape takes the skin from the record, so BallShape has to be written before the call. For
// the unknown 77 the damage stays at skin 2's value, while the shape's name falls back to ball1.
TEST_F(Wallet, SkinInUseSetsDamageAndScoreBonus) {
  record().BallShape = 2;
  data().SetBallShape();
  EXPECT_EQ(data().BallHurt, 2);
  EXPECT_EQ(data().ScoreAddition, 10);
  EXPECT_EQ(data().GetCurBallShape(), "ball2");
  EXPECT_EQ(SavedRecord().BallShape, 2);

  record().BallShape = 77;
  data().SetBallShape();
  EXPECT_TRUE(Logged("SetBallShape no ball config 77"));
  EXPECT_EQ(data().BallHurt, 2) << "an unknown skin changes nothing";
  EXPECT_EQ(data().GetCurBallShape(), "ball1") << "and shows the free skin";
}

}  // namespace
