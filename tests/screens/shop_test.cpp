// The shop played through the real level scene: the HUD's coin pill opens it on the skins with
// the HUD's counters copied above it, a skin is bought with enough coins and refused with too
// few, an owned skin is put to use, a new skin dresses the balls of the running volley at once
// and does its damage from the next hit, the free coins of the ad are paid even when the shop
// closed meanwhile, and every "cannot pay" opens the coins tab.
#include <filesystem>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "config/AchieveType.h"
#include "config/Configure.h"
#include "config/MissType.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "play/AchieveReports.h"
#include "play/BackDeviceGame.h"
#include "play/GameControll.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"

namespace {

// Shared steps for the shop tests: coins go in through the fixture, clicks and calls through the
// driver, and results come back as Json snapshots of the dialog. A snapshot does not follow later
// changes, so a test asks for the dialog or cell again after each action it wants to see.
class Shop : public DialogFixture {
 protected:
  // Sets the coins before the press, so the dialog opens on the amount the test wants. The
  // assertion inside ends only this helper on failure; the calling test runs on.
  void OpenShop(int golds) {
    SetGolds(golds);
    Press(kCounters);
    ASSERT_FALSE(Dialog("UIShop").is_null()) << "the coin pill opens the shop";
  }
  // Looks the cell up by its id field and not by its position, and gives null when no cell carries
  // the id.
  Json Cell(int id) const {
    const Json shop = Dialog("UIShop");
    for (const Json& cell : shop["cells"])
      if (cell["id"] == id) return cell;
    return nullptr;
  }
  // One entry point for both buying a skin and putting an owned one to use; which of the two
  // happens depends on the record. The answer is the clicked cell as it stands after the click.
  Json Buy(int id) { return Call("Shop", "BallBtnClick", {{"id", id}}); }
  std::vector<int> Owned() const { return Player()["BallList"].get<std::vector<int>>(); }
  int Using() const { return Player()["BallShape"]; }
  /// "Sprites/ball4" for the picture a ball's renderer shows.
  static std::string TextureName(const engine::SpriteRenderer& renderer) {
    // A renderer without a texture gives an empty name, so the comparison in the test fails
    // instead of dereferencing null.
    if (!renderer.sprite.texture) return {};
    std::string name = renderer.sprite.texture->name();
    // Cuts at the last "Sprites/", so the folders in front of it do not matter:
    // "x/Sprites/ball4.png" becomes "Sprites/ball4.png" here and "Sprites/ball4" below. A name
    // without that folder stays whole.
    if (const size_t at = name.rfind("Sprites/"); at != std::string::npos) name = name.substr(at);
    return name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
  }
};

TEST_F(Shop, TheCoinPillOpensTheSkinsWithTheHudsCountersAndACellPerSkin) {
  StartCeiling();
  OpenShop(420);
  const Json shop = Dialog("UIShop");
  // Tab 0 holds the coins and tab 1 the skins. The two lists below use the same order, so the
  // hover picture and the visible view both stand at index 1.
  EXPECT_EQ(shop["tab"], 1);
  EXPECT_EQ(shop["tabs"], Json({"Sprites/tab", "Sprites/tab-hover"}));
  EXPECT_EQ(shop["views"], Json({false, true}));
  EXPECT_EQ(shop["counters"]["gold"], "420");
  EXPECT_EQ(shop["counters"]["star"], Hud()["labels"]["StarTxt"]);
  EXPECT_EQ(shop["labels"]["Title"], "Store");
  ASSERT_EQ(shop["cells"].size(), Configure::ballCfg.size());

  const Json classic = Cell(1);
  EXPECT_EQ(classic["state"], "used");
  EXPECT_EQ(classic["labels"]["BtnTxt"], "Used");
  EXPECT_EQ(classic["button"], "Sprites/mission_btn3");
  EXPECT_FALSE(classic["goldIcon"].get<bool>());

  const Json ocean = Cell(2);
  EXPECT_EQ(ocean["pic"], "Sprites/ball2_big");
  EXPECT_EQ(ocean["labels"]["Name"], "Ocean");
  EXPECT_EQ(ocean["labels"]["Desc1Name"], "Hurt:");
  EXPECT_EQ(ocean["labels"]["Desc1"], "1");
  EXPECT_EQ(ocean["labels"]["Desc2Name"], "Score Addition:");
  EXPECT_EQ(ocean["labels"]["Desc2"], "+10%");
  EXPECT_EQ(ocean["labels"]["BtnTxt"], "300");
  EXPECT_EQ(ocean["button"], "Sprites/mission_btn");
  EXPECT_TRUE(ocean["goldIcon"].get<bool>());
  EXPECT_FALSE(ocean["offIcon"].get<bool>());
  EXPECT_FALSE(ocean["originalShown"].get<bool>());

  const Json sunset = Cell(4);
  EXPECT_TRUE(sunset["offIcon"].get<bool>());
  EXPECT_EQ(sunset["labels"]["OffTxt"], "-20%");
  EXPECT_TRUE(sunset["originalShown"].get<bool>());
  // The struck price and the discount agree: 1250 less 20% is 1000, which is what the volley test
  // below pays for this skin.
  EXPECT_EQ(sunset["labels"]["OriginalVal"], "1250");

  // Four skins to a page, in table order, the paging buttons only where there is a page to go to.
  EXPECT_EQ(shop["pages"], 3);
  EXPECT_EQ(shop["labels"]["TxtPage"], "1/3");
  for (const Json& cell : shop["cells"]) EXPECT_EQ(cell["shown"], cell["id"].get<int>() <= 4) << cell["id"];
  // A limit of 0 asks whether the button is there now, without letting the game run on.
  EXPECT_FALSE(driver.Until("button:ButPrevious", 0).ok);
  // One turn more than there are pages to go to: 1 to 2, 2 to 3, and a third that must change
  // nothing. The step back to 2/3 further down also shows that the surplus turn was not counted.
  for (int turn = 0; turn < 3; ++turn) Call("Shop", "NextPage");
  const Json turned = Dialog("UIShop");
  EXPECT_EQ(turned["labels"]["TxtPage"], "3/3") << "no page past the last";
  for (const Json& cell : turned["cells"]) EXPECT_EQ(cell["shown"], cell["id"].get<int>() > 8) << cell["id"];
  EXPECT_FALSE(driver.Until("button:ButNext", 0).ok);
  Call("Shop", "PreviousPage");
  EXPECT_EQ(Dialog("UIShop")["labels"]["TxtPage"], "2/3");

  Call("Shop", "TabBtnClick", {{"index", 0}});
  EXPECT_EQ(Dialog("UIShop")["tabs"], Json({"Sprites/tab-hover", "Sprites/tab"}));
  EXPECT_EQ(Dialog("UIShop")["views"], Json({true, false}));
}

// One purchase attempt at the skin that costs 300: the coins held before it and whether it must
// succeed.
struct BuyCase {
  int golds;
  bool bought;
};

TEST_F(Shop, ASkinIsBoughtWithEnoughCoinsAndRefusedWithTooFew) {
  WriteLevels({Ceiling()});
  WriteBalls({3});
  // One coin short, the exact price, and more than enough: 299 stays 299, 300 leaves 0, 1000
  // leaves 700.
  for (const BuyCase c : {BuyCase{299, false}, BuyCase{300, true}, BuyCase{1000, true}}) {
    SCOPED_TRACE(std::to_string(c.golds) + " coins");
    // Each case needs a new player; with the record of the case before, skin 2 would already be
    // owned and the click would cost nothing.
    std::filesystem::remove_all(dataDir());
    Start(1);
    OpenShop(c.golds);
    const Json cell = Buy(2);
    if (!c.bought) {
      EXPECT_EQ(Golds(), c.golds);
      EXPECT_EQ(Owned(), std::vector<int>{1});
      EXPECT_EQ(Using(), 1);
      EXPECT_EQ(cell["state"], "price");
      EXPECT_EQ(cell["labels"]["BtnTxt"], "300");
      // The bonus of skin 1, still in use after the refusal; the purchase below raises it to 10,
      // the "+10%" on the cell.
      EXPECT_EQ(GameData::instance->ScoreAddition, 0);
      EXPECT_EQ(AchieveReports(AchieveType::SmallBallsNum), 0);
    } else {
      EXPECT_EQ(Golds(), c.golds - 300);
      EXPECT_EQ(Owned(), (std::vector<int>{1, 2}));
      EXPECT_EQ(Using(), 2);
      EXPECT_EQ(cell["state"], "used");
      EXPECT_EQ(cell["labels"]["BtnTxt"], "Used");
      EXPECT_EQ(Cell(1)["labels"]["BtnTxt"], "Use") << "the skin put aside can be used again";
      EXPECT_EQ(Cell(1)["button"], "Sprites/mission_btn2");
      EXPECT_EQ(GameData::instance->BallHurt, 1);
      EXPECT_EQ(GameData::instance->ScoreAddition, 10);
      EXPECT_EQ(AchieveReports(AchieveType::SmallBallsNum), 1);
      // The copied counter above the shop counts down to what is left.
      driver.Frames(70);
      EXPECT_EQ(Dialog("UIShop")["counters"]["gold"], std::to_string(c.golds - 300));
    }
    GameApp::Stop();
  }
}

TEST_F(Shop, AnOwnedSkinIsPutToUseForNothingAndTheSkinInUseIgnoresItsButton) {
  StartCeiling();
  // Written straight into the record before the shop opens, so skin 5 shows as owned without a
  // purchase. The 40 coins must then come through untouched.
  GameData::instance->playerData->BallList = {1, 5};
  OpenShop(40);
  EXPECT_EQ(Cell(5)["state"], "owned");
  EXPECT_EQ(Cell(5)["labels"]["BtnTxt"], "Use");
  Buy(5);
  EXPECT_EQ(Using(), 5);
  EXPECT_EQ(Golds(), 40);
  EXPECT_EQ(GameData::instance->BallHurt, 2);
  EXPECT_EQ(GameData::instance->ScoreAddition, 30);
  EXPECT_EQ(Cell(5)["state"], "used");
  EXPECT_EQ(Cell(1)["state"], "owned");
  Buy(5);
  EXPECT_EQ(Using(), 5) << "the skin in use stays";
  EXPECT_EQ(Owned(), (std::vector<int>{1, 5})) << "and is not bought again";
}

// One ball goes straight up into a brick of 10 under an unbreakable ceiling: each volley takes off
// one hit's damage.
TEST_F(Shop, ANewSkinDressesTheVolleyInFlightAndHitsWithItsDamageFromThen) {
  Board board = LevelFixture::Ceiling();
  // Row 6, column 4 of a board nine cells wide, which is why the tests below read the brick at
  // index 6 * 9 + 4 = 58.
  board.Set(6, 4, 1, 10);
  WriteLevels({board});
  // With a single ball a volley makes one hit on the brick, so the drop in its value is the damage
  // itself.
  WriteBalls({1});
  Start(1);
  SetGolds(1000);
  ShootUp();
  ObjectPooler& balls = *ObjectPoolerManager::Instance->ballPooler;
  // Steps one frame at a time and stops at the first active ball, so the shop opens before the
  // ball reaches the brick. The 30 frames only bound the wait.
  for (int frame = 0; frame < 30 && balls.ActiveObjects().empty(); ++frame) driver.Frames(1);
  // Must be fatal, because the front ball is dereferenced further down.
  ASSERT_EQ(balls.ActiveObjects().size(), 1u) << "the ball is on its way";
  ASSERT_EQ(Level()["values"][6 * 9 + 4], 10) << "and has not hit yet";
  Press(kCounters);
  const Json cell = Buy(4);  // Sunset: damage 2, 1000 coins
  ASSERT_EQ(cell["state"], "used");
  EXPECT_EQ(TextureName(*balls.ActiveObjects().front()->GetComponentInChildren<engine::SpriteRenderer>(true)),
            "Sprites/ball4");
  const auto* launch = GameControll::instane->ballImageStart->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(TextureName(*launch), "Sprites/ball4") << "and the ball waiting at the launch point";

  Call("Shop", "CloseBtnClick");
  // The ball launched under the old skin finishes its flight here. Its hit takes 2 off, 10 to 8,
  // so damage is taken at the hit and not at the launch; the next volley makes it 6.
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(Level()["values"][6 * 9 + 4], 8) << "the hit after the purchase did the new skin's damage";
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(Level()["values"][6 * 9 + 4], 6) << "and so does the next shot";
}

TEST_F(Shop, TheFreeCoinsOfTheAdArePaidAndCountedUpEvenIfTheShopClosedMeanwhile) {
  // The ad settings have to be in place before the game starts in the loop below.
  ads.instant = true;
  ads.fillRate = 1;
  for (const bool closeFirst : {false, true}) {
    SCOPED_TRACE(closeFirst ? "the shop closed while the ad ran" : "the shop open");
    std::filesystem::remove_all(dataDir());
    StartCeiling();
    OpenShop(7);
    Call("Shop", "TabBtnClick", {{"index", 0}});
    // The free coins can be pressed only once their ad has loaded, so the test waits for that and
    // gives the dialog one frame to show it.
    ASSERT_TRUE(driver.Until("ad_loaded:quellzor-shop-gold", 2).ok);
    driver.Frames(1);
    const Json shop = Dialog("UIShop");
    EXPECT_TRUE(shop["freeCoins"]["interactable"].get<bool>()) << "pressable while the ad is ready";
    EXPECT_EQ(shop["freeCoins"]["amount"], "+50");
    EXPECT_EQ(shop["labels"]["Cost1"], "Free");
    driver.Click("BtnFree");
    // Falls between the press and the ad showing, so the reward arrives with no dialog left to
    // receive it.
    if (closeFirst) Call("Shop", "CloseBtnClick");
    ASSERT_TRUE(driver.Until("ad_showing", 1).ok);
    ASSERT_TRUE(driver.Until("ad_closed", 1).ok);
    driver.Frames(1);
    // 7 coins plus the 50 of the ad, in both cases. The record is checked one frame after the ad
    // closes, while the counter on screen gets 70 more frames to count up.
    EXPECT_EQ(Golds(), 57);
    EXPECT_EQ(AchieveReports(AchieveType::RewardAdNum), 1);
    const MsgState* seeAd = GameData::instance->MissionGet(static_cast<int>(MissType::SeeAd));
    ASSERT_TRUE(seeAd);
    EXPECT_EQ(seeAd->Nums, 1);
    if (!closeFirst) {
      driver.Frames(70);
      EXPECT_EQ(Dialog("UIShop")["counters"]["gold"], "57");
    }
    GameApp::Stop();
  }
}

TEST_F(Shop, EveryCannotPayOpensTheCoinsTabAndTheBackKeyClosesTheShopFirst) {
  StartCeiling();
  SetGolds(0);
  // No boosters in stock and no coins either, so the bomb can be neither used nor bought.
  GameData::instance->playerData->GoodsCount = {0, 0, 0};
  Call("GameControll", "ButtonBomb");
  driver.Frames(1);
  ASSERT_FALSE(Dialog("UIShop").is_null()) << "a bomb without coins opens the shop";
  // Opens on the coins, unlike the coin pill, which opens on the skins.
  EXPECT_EQ(Dialog("UIShop")["tab"], 0);
  EXPECT_EQ(Dialog("UIShop")["counters"]["gold"], "0");

  // The same key is pressed twice: the first press is used up by the open dialog, and only the
  // second reaches the game and pauses it.
  driver.Key("back");
  EXPECT_TRUE(Dialogs().empty()) << "the back key closes the shop";
  EXPECT_EQ(Status(), BackDeviceGame::kPlaying) << "and does not pause the game under it";
  EXPECT_TRUE(Panels().empty());
  driver.Key("back");
  EXPECT_EQ(Status(), BackDeviceGame::kPause) << "with no dialog open, the back key pauses";
}

}  // namespace
