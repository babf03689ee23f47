// The continue offer of a lost level, played through the real level scene: it opens on every loss
// until FinishAds has run in the level, the paid continue clears the three lowest rows and charges
// its price, the shop opens when the coins are short, and declining it or letting the countdown
// run out opens the result panel with the loss.
#include <string>

#include "EndPanelsFixture.h"
#include "play/BackDeviceGame.h"
#include "play/CheckGameEndFail.h"

namespace {

constexpr float kRow = 1.14f;  // one board step

class ContinueOffer : public EndPanelsFixture {
 protected:
  // Six unbreakable rows: the lowest reaches the bottom line after two volleys.
  void StartLost(int golds) {
    WriteLevels({Wall(6)});
    WriteBalls({1});
    StartLevel(1);
    Record().Golds = golds;
    ASSERT_TRUE(UntilOffer());
    opened = Time();
    // The step that brought the loss finishes under the offer.
    while (Level()["stepping"].get<bool>()) driver.Frames(1);
  }
  // Straight shots until the offer opens, stopping in the frame it opens.
  bool UntilOffer() {
    for (int turn = 0; turn < 6; ++turn) {
      ShootUp();
      for (int wait = 0; wait < 40; ++wait) {
        if (driver.Until("continue_offer", 0.5f).ok) return true;
        if (driver.Until("aiming", 0).ok) break;
      }
    }
    return false;
  }
  float BoardY() const { return Level()["board"][1].get<float>(); }
  int Bricks() const { return static_cast<int>(Level()["objects"].size()); }
  int Steps() const { return Level()["slMoveNext"].get<int>(); }
  float opened = 0;  // game time at which the offer opened
  /// The clearing ends its turn 0.8 s after the third row; the board then steps as after a volley.
  bool UntilClearedAndStepped() {
    const int steps = Steps();
    for (int frame = 0; frame < 4 * 60 && (Steps() == steps || Level()["stepping"].get<bool>()); ++frame)
      driver.Frames(1);
    return Steps() == steps + 1 && driver.Until("aiming", 0).ok;
  }
};

TEST_F(ContinueOffer, EveryLossOpensTheOfferUntilFinishAdsAndThePaidContinueClearsThreeRows) {
  StartLost(250);
  Json offer = Offer();
  EXPECT_EQ(Level()["panel"], "PanelContinue");
  EXPECT_EQ(offer["labels"]["Title"], "Keep playing?");
  EXPECT_EQ(offer["labels"]["TxtClearThree"], "Clear 3 lines");
  EXPECT_EQ(offer["labels"]["TxtGoldNumber"], "250");
  EXPECT_EQ(BackDeviceGame::status, BackDeviceGame::kContinue);
  EXPECT_TRUE(EventsInclude({"game_out_of_move", "game_out_of_move_level:1"}));
  EXPECT_FALSE(driver.Until("result", 0).ok);
  EXPECT_EQ(Bricks(), 54);

  // The paid continue: 100 coins, the offer closes, the three lowest rows go one after another.
  driver.Click("ButtonContinue");
  EXPECT_EQ(Golds(), 150);
  EXPECT_FALSE(driver.Until("continue_offer", 0).ok);
  EXPECT_EQ(BackDeviceGame::status, BackDeviceGame::kBusy);
  EXPECT_EQ(Achieved(AchieveType::UseClearThree), 1);
  driver.Frames(3);
  EXPECT_EQ(Bricks(), 45) << "the first row goes at once";
  driver.Frames(18);
  EXPECT_EQ(Bricks(), 36) << "the second 0.3 s later";
  driver.Frames(20);
  EXPECT_EQ(Bricks(), 27) << "and the third";
  const float cleared = BoardY();
  ASSERT_TRUE(UntilClearedAndStepped());
  EXPECT_NEAR(BoardY(), cleared - kRow, 1e-4f);
  EXPECT_EQ(Bricks(), 27);
  EXPECT_FALSE(CheckGameEndFail::checkWatchedVideos) << "a paid continue is not the second chance";
  EXPECT_FALSE(driver.Until("result", 0).ok);

  // The next loss opens the offer again.
  ASSERT_TRUE(PlayUntilPanel());
  ASSERT_TRUE(driver.Until("continue_offer", 0).ok);
  while (Level()["stepping"].get<bool>()) driver.Frames(1);

  // FinishAds: the board rises four rows and no further offer comes in this level.
  const float before = BoardY();
  driver.Call("GameControll", "FinishAds", nullptr);
  EXPECT_EQ(BackDeviceGame::status, BackDeviceGame::kPlaying);
  ASSERT_TRUE(driver.Until("aiming", 5).ok);
  EXPECT_NEAR(BoardY(), before + 4 * kRow, 1e-4f);
  EXPECT_TRUE(CheckGameEndFail::checkWatchedVideos);
  EXPECT_EQ(Golds(), 150) << "the second chance costs nothing here";

  ASSERT_TRUE(PlayUntilPanel());
  ASSERT_TRUE(driver.Until("result:lose", 1).ok);
  EXPECT_EQ(Level()["panel"], "PanelEndgame");
  EXPECT_FALSE(driver.Until("continue_offer", 0).ok);
}

TEST_F(ContinueOffer, AContinueWhoseClearingEmptiesTheBoardWinsOnceAndTheBackKeyLeavesTheResult) {
  // One unbreakable row: the clearing's first blow takes the whole board while the step that
  // brought the loss is still moving, so that step finds the board empty.
  WriteLevels({Wall(1)});
  WriteBalls({1});
  StartLevel(1);
  Record().Golds = 500;
  ASSERT_TRUE(UntilOffer());
  ASSERT_TRUE(Level()["stepping"].get<bool>()) << "the offer opens during the step";
  driver.Click("ButtonContinue");
  ASSERT_TRUE(driver.Until("won", 3).ok);
  EXPECT_EQ(Player()["LevelInfo"]["LevelUnlock"], 2);
  // The clearing's own end of turn comes 0.8 s after its third blow.
  driver.Frames(2 * 60);
  EXPECT_EQ(BackDeviceGame::status, BackDeviceGame::kResult) << "the win was not run a second time";
  EXPECT_EQ(Player()["LevelInfo"]["LevelUnlock"], 2);
  EXPECT_EQ(Achieved(AchieveType::UnlockLevel), 1);

  driver.Key("back");
  ASSERT_TRUE(driver.Until("aiming", 3).ok) << "the back key closes the result: the level scene loads again";
  EXPECT_FALSE(driver.Until("result", 0).ok);
}

struct PayCase {
  int golds;
  bool continues;
};

class ContinuePrice : public ContinueOffer, public ::testing::WithParamInterface<PayCase> {};

TEST_P(ContinuePrice, TheContinueCostsExactlyItsPriceAndTooFewCoinsOpenTheShopInstead) {
  const PayCase c = GetParam();
  StartLost(c.golds);
  driver.Frames(60);
  const float left = Offer()["timeBuyRuby"];
  driver.Click("ButtonContinue");
  if (c.continues) {
    EXPECT_EQ(Golds(), c.golds - 100);
    EXPECT_FALSE(driver.Until("continue_offer", 0).ok);
    ASSERT_TRUE(UntilClearedAndStepped());
    EXPECT_EQ(Bricks(), 27);
    return;
  }
  EXPECT_EQ(Golds(), c.golds) << "nothing is taken";
  EXPECT_TRUE(driver.Until("dialog:UIShop", 0).ok) << "the HUD opens the shop";
  EXPECT_EQ(Achieved(AchieveType::UseClearThree), 0);
  driver.Frames(30);
  EXPECT_EQ(driver.State()["dialog_stack"][0]["tab"], 0) << "on its coins tab, above the offer";
  EXPECT_TRUE(driver.Until("continue_offer", 0).ok) << "the offer stays";
  EXPECT_NEAR(Offer()["timeBuyRuby"].get<float>(), left - 0.5f, 0.02f) << "and its countdown goes on";
  EXPECT_EQ(Bricks(), 54);
}

INSTANTIATE_TEST_SUITE_P(Coins, ContinuePrice, ::testing::Values(PayCase{99, false}, PayCase{100, true}));

enum class Decline { CloseButton, BackKey, Countdown };

class ContinueDeclined : public ContinueOffer, public ::testing::WithParamInterface<Decline> {};

TEST_P(ContinueDeclined, DecliningOpensTheResultPanelWithTheLoss) {
  StartLost(500);
  ASSERT_EQ(Offer()["timeBuyRubyStart"].get<float>(), kCountdown);
  EXPECT_NEAR(Offer()["timeBuyRuby"].get<float>(), kCountdown - (Time() - opened), 0.02f);
  const float pressed = Time();
  switch (GetParam()) {
    case Decline::CloseButton: driver.Click("PanelCanvas/PanelContinue/Box/ButtonClose"); break;
    case Decline::BackKey: driver.Key("back"); break;
    case Decline::Countdown: {
      driver.Frames(static_cast<int>((opened + kCountdown / 2 - Time()) * 60 + 0.5f));
      const Json half = Offer();
      EXPECT_NEAR(half["fill"].get<float>(), 0.5f, 0.02f);
      EXPECT_EQ(half["labels"]["TxtTime"], "4");
      EXPECT_FALSE(driver.Until("result", 0).ok);
      break;
    }
  }
  ASSERT_TRUE(driver.Until("result", kCountdown + 1).ok);
  if (GetParam() == Decline::Countdown) {
    EXPECT_NEAR(Time() - opened, kCountdown + 0.1f, 0.05f);
  } else {
    EXPECT_NEAR(Time() - pressed, 0.1f, 0.05f) << "a tenth of a second after the press";
  }
  EXPECT_TRUE(driver.Until("result:lose", 0).ok);
  EXPECT_FALSE(driver.Until("continue_offer", 0).ok);
  EXPECT_EQ(Result()["labels"]["TxtInfo"], "Lose");
  EXPECT_EQ(Golds(), 500);
  EXPECT_EQ(BackDeviceGame::status, BackDeviceGame::kResult);
  EXPECT_TRUE(EventsInclude({"game_lose", "game_lose_level:1"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, ContinueDeclined,
                         ::testing::Values(Decline::CloseButton, Decline::BackKey, Decline::Countdown));

}  // namespace
