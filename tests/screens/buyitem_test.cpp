// The item dialog played through the real level scene: the HUD's sight and extra-balls buttons
// open it for their item with the HUD's counters copied above it; 50 coins buy 50 sights or 30
// minutes of extra balls and 49 open the shop's coins tab inside it instead; a VIP player is shown
// the gold sights and the larger bonus; the time left counts down while the dialog is open.
#include <filesystem>
#include <string>

#include "DialogFixture.h"
#include "config/AchieveType.h"
#include "data/MsgVip.h"
#include "platform/SystemClock.h"
#include "play/AchieveReports.h"

namespace {

constexpr const char* kSightsItem = "AimAssistGold";
constexpr const char* kBallsItem = "AddBalls";

class BuyItem : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // The extra-balls time is counted on the local clock, which then moves with the game's frames.
    platform::SystemClock::SetFixed("2024-03-05 10:00:00");
  }
  void MakeVip() {
    GameData::instance->playerData->Vip = MsgVip{};
    GameData::instance->playerData->Vip->EndTime = GameData::GetNowDays() + 10;
  }
  Json Item() const { return Dialog("UIBuyItem"); }
};

struct PayCase {
  const char* item;
  int golds;
};

TEST_F(BuyItem, FiftyCoinsBuyTheItemAndFortyNineOpenTheCoinsTabInsideTheDialog) {
  WriteLevels({Ceiling()});
  WriteBalls({3});
  for (const PayCase c :
       {PayCase{kSightsItem, 49}, PayCase{kSightsItem, 50}, PayCase{kBallsItem, 49}, PayCase{kBallsItem, 50}}) {
    SCOPED_TRACE(std::string(c.item) + " with " + std::to_string(c.golds) + " coins");
    std::filesystem::remove_all(dataDir());
    Start(1);
    SetGolds(c.golds);
    Press(c.item == std::string(kSightsItem) ? DialogFixture::kAimAssist : DialogFixture::kAddBalls);
    ASSERT_EQ(Item()["item"], c.item);
    EXPECT_EQ(Item()["counters"]["gold"], std::to_string(c.golds));
    const int64_t now = GameData::GetNowTime();
    Press("GameHud/BuyItem/Box/BtnBuy");
    if (c.golds < 50) {
      EXPECT_EQ(Golds(), c.golds) << "nothing is taken";
      const Json shop = Dialog("UIShop");
      ASSERT_FALSE(shop.is_null()) << "the shop opens";
      EXPECT_EQ(shop["path"], "GameHud/BuyItem/Shop") << "inside the item dialog";
      EXPECT_EQ(shop["tab"], 0) << "on its coins tab";
      EXPECT_EQ(Player()["AimAssist"], 0);
      EXPECT_EQ(Player()["AddBallsEndTime"], 0);
      EXPECT_EQ(AchieveReports(AchieveType::AddBallsNum), 0);
    } else if (c.item == std::string(kSightsItem)) {
      EXPECT_EQ(Golds(), 0);
      EXPECT_EQ(Player()["AimAssist"], 50);
      EXPECT_EQ(Item()["labels"]["Limit"],
                "Number\xEF\xBC\x9A"
                "50");
      EXPECT_TRUE(Dialog("UIShop").is_null());
    } else {
      EXPECT_EQ(Golds(), 0);
      EXPECT_NEAR(Player()["AddBallsEndTime"].get<double>(), static_cast<double>(now + 1800), 1);
      EXPECT_EQ(AchieveReports(AchieveType::AddBallsNum), 1);
      EXPECT_EQ(Item()["labels"]["Limit"],
                "Effective Time\xEF\xBC\x9A"
                "30:00");
      EXPECT_EQ(Hud()["labels"]["AddBallsTxt"], "30:00") << "the HUD's timer runs too";
    }
    if (c.golds >= 50) {
      driver.Frames(70);
      EXPECT_EQ(Item()["counters"]["gold"], "0") << "the copied counter counted down";
    }
    GameApp::Stop();
  }
}

struct LookCase {
  const char* item;
  bool vip;
  const char* title;
  const char* icon;
  const char* desc;
};

TEST_F(BuyItem, EachItemShowsItsOwnPictureAndTextForVipAndOtherPlayers) {
  const LookCase cases[] = {
      {kSightsItem, false, "Sights", "Sprites/AimAssistSilver_big",
       "50 silver sights are obtained, and the probability of 3-star trajectory prediction is increased by 30%."},
      {kSightsItem, true, "Sights", "Sprites/AimAssistGold_big",
       "50 golden sights are obtained, and the probability of 3-star trajectory prediction is increased by 30%."},
      {kBallsItem, false, "Quellzor", "Sprites/Multiple20_big",
       "Add 20 balls in each game within 30 minutes, and increase the 3-star probability by 30%"},
      {kBallsItem, true, "Super Quellzor", "Sprites/Multiple_big",
       "Add 50 balls in each game within 30 minutes, and increase the 3-star probability by 30%"},
  };
  StartCeiling();
  for (const LookCase& c : cases) {
    SCOPED_TRACE(std::string(c.item) + (c.vip ? ", VIP" : ""));
    if (c.vip) MakeVip();
    Open({{"path", "Prefab/buyitem"}, {"item", c.item}});
    const Json item = Item();
    EXPECT_EQ(item["labels"]["Title"], c.title);
    EXPECT_EQ(item["icon"], c.icon);
    EXPECT_EQ(item["labels"]["Desc1"], c.desc);
    EXPECT_EQ(item["labels"]["Name"], "x50");
    EXPECT_EQ(item["labels"]["BtnTxt"], "Buy");
    EXPECT_EQ(item["labels"]["PriceTxt"], "50");
    Call("BuyItem", "CloseBtnClick");
    driver.Frames(1);
    EXPECT_TRUE(Dialogs().empty());
    GameData::instance->playerData->Vip.reset();
  }
}

TEST_F(BuyItem, TheTimeLeftCountsDownWhileTheDialogIsOpen) {
  StartCeiling();
  GameData::instance->playerData->AddBallsEndTime = static_cast<int>(GameData::GetNowTime() + 100);
  Press(DialogFixture::kAddBalls);
  EXPECT_EQ(Item()["labels"]["Limit"],
            "Effective Time\xEF\xBC\x9A"
            "01:40");
  driver.Frames(125);  // a little over two seconds
  EXPECT_EQ(Item()["labels"]["Limit"],
            "Effective Time\xEF\xBC\x9A"
            "01:38");

  // The sights show their count and keep it: nothing counts them down here.
  Call("BuyItem", "CloseBtnClick");
  GameData::instance->playerData->AimAssist = 3;
  Press(DialogFixture::kAimAssist);
  EXPECT_EQ(Item()["labels"]["Limit"],
            "Number\xEF\xBC\x9A"
            "3");
}

}  // namespace
