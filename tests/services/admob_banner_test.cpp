// The banner and the interstitial and who is spared them: the banner at the top in play and at
// the bottom for a result, the interstitial reloaded after it closed, a player who becomes VIP
// losing both for good, a VIP player at start getting no banner at all; and the store pages.
#include <string>

#include "ServicesFixture.h"
#include "config/AchieveType.h"
#include "platform/Browser.h"
#include "player/GameData.h"

namespace {

// The tests start the game through the fixture, invoke the ad wrapper's operations by name with
// driver.Call, and read back through Slot what the ad network holds for a unit. The wrapper's own
// fields are checked beside that, so both sides have to agree. Press plays the person in front of
// a full-screen ad and returns whether the network accepted the action. Ads change state as frames
// run, so the tests step frames or wait for a named condition before reading a state.
class AdBanner : public ServicesFixture {
 protected:
  void StartFilled() {
    // The start alone is not enough: the two frames let the ad requests be answered, and the tests
    // rely on loaded ads from here on.
    Start(Network());
    driver.Frames(2);
  }
  Json Banner() const { return Slot(Ads().bannerADUnitId); }
  Json Interstitial() const { return Slot(Ads().interstitialADUnitId); }
  bool Press(const char* op) { return driver.Call("AdNetwork", op, nullptr).get<bool>(); }
};

TEST_F(AdBanner, APlayerWithoutVipSeesTheBannerAtEitherEdgeAndInterstitialsThatReload) {
  StartFilled();
  EXPECT_EQ(Banner()["state"], "showing") << "the level shows the banner when it starts";
  EXPECT_EQ(Banner()["position"], "top");
  EXPECT_EQ(Ads().bannerHeight, 150) << "a 50-point banner at 3 pixels a point";
  driver.Call("admob", "ShowGameEndBanner", nullptr);
  EXPECT_EQ(Banner()["position"], "bottom");
  EXPECT_EQ(Banner()["state"], "showing");
  driver.Call("admob", "HideBanner", nullptr);
  // A hidden banner goes back to "loaded" rather than disappearing, which is why it can be shown
  // again below.
  EXPECT_EQ(Banner()["state"], "loaded");
  driver.Call("admob", "ShowGameBanner", nullptr);
  EXPECT_EQ(Banner()["position"], "top");
  EXPECT_EQ(Banner()["state"], "showing");

  driver.Call("admob", "ShowInterstitialAd", nullptr);
  ASSERT_TRUE(driver.Until("ad_showing", 1).ok);
  // No frame runs between the ad appearing and this press, so the countdown cannot have run out
  // yet.
  EXPECT_FALSE(Press("CloseShowingAd")) << "an interstitial cannot be closed during its countdown";
  ASSERT_TRUE(Press("FinishShowingAd"));
  ASSERT_TRUE(driver.Until("ad_closed", 1).ok);
  driver.Frames(2);
  EXPECT_EQ(Interstitial()["shows"], 1);
  // One load comes from the start and one from the replacement after closing; the two frames above
  // give the second one time to arrive.
  EXPECT_EQ(Interstitial()["loads"], 2) << "a closed interstitial is replaced and loaded";
  EXPECT_EQ(Interstitial()["state"], "loaded");
}

TEST_F(AdBanner, BecomingVipHidesTheBannerForGoodAndStopsInterstitialsButNotRewardedAds) {
  StartFilled();
  ASSERT_EQ(Banner()["state"], "showing");
  GameData::instance->SetVip();
  // No frame is stepped after SetVip, so the hiding has to happen inside that call.
  EXPECT_EQ(Banner()["state"], "loaded") << "hidden at once";
  EXPECT_EQ(Ads().bannerHeight, 0);
  // Two frames follow each request, so that an ad appearing late would be caught as well as one
  // appearing at once.
  for (const char* op : {"ShowGameBanner", "ShowGameEndBanner", "ShowInterstitialAd"}) {
    SCOPED_TRACE(op);
    driver.Call("admob", op, nullptr);
    driver.Frames(2);
    EXPECT_EQ(Banner()["state"], "loaded");
    EXPECT_FALSE(Showing());
  }
  EXPECT_EQ(Interstitial()["shows"], 0);
  int paid = 0;
  Ads().ShowReawrdAd(admob::ItemADUnitId, [&] { ++paid; });
  ASSERT_TRUE(driver.Until("ad_showing", 1).ok) << "rewarded ads stay for everyone";
  ASSERT_TRUE(Press("FinishShowingAd"));
  ASSERT_TRUE(driver.Until("ad_closed", 1).ok);
  EXPECT_EQ(paid, 1);
}

TEST_F(AdBanner, AVipPlayerAtStartGetsNoBannerAtAllForTheWholeProcess) {
  StartFilled();
  GameData::instance->SetVip();
  // VIP is not set again after this, so the second start has to find it in what the first one
  // saved.
  Restart(Network());
  driver.Frames(2);
  EXPECT_FALSE(Ads().bannerView);
  EXPECT_EQ(Ads().bannerHeight, 0);
  // A null slot says more than a hidden banner: the network has no entry for the unit at all.
  EXPECT_TRUE(Banner().is_null()) << "no banner was ever asked for";
  EXPECT_FALSE(driver.State()["ads"]["admob"]["banner"].get<bool>());
  driver.Call("admob", "ShowGameBanner", nullptr);
  driver.Call("admob", "ShowInterstitialAd", nullptr);
  driver.Frames(2);
  EXPECT_TRUE(Banner().is_null());
  EXPECT_FALSE(Showing());
  EXPECT_EQ(Interstitial()["state"], "loaded") << "the interstitial is loaded, only never shown";
  EXPECT_TRUE(Ads().IsLoad(admob::ForGoldADUnitId));
}

TEST_F(AdBanner, RatingOpensTheStorePageAndRecordsItAndMoreGamesOpensTheMakersPage) {
  StartFilled();
  ASSERT_FALSE(GameData::instance->IsEvaluate());
  driver.Call("admob", "GoEvaluate", nullptr);
  // This has to stop the test on an empty list, because back() on an empty container is undefined.
  ASSERT_FALSE(platform::Browser::Opened().empty());
  EXPECT_EQ(platform::Browser::Opened().back(), Ads().storePage);
  EXPECT_TRUE(GameData::instance->IsEvaluate());
  const MsgState* rate = GameData::instance->AchieveGet(static_cast<int>(AchieveType::Rate));
  ASSERT_TRUE(rate);
  EXPECT_EQ(rate->Nums, 1);
  driver.Call("admob", "GoCompany", nullptr);
  EXPECT_EQ(platform::Browser::Opened().back(), Ads().makerPage);
  // If the two pages were equal, the check above would pass even when GoCompany opened nothing.
  EXPECT_NE(Ads().storePage, Ads().makerPage);
  EXPECT_TRUE(ProblemsFrom("browser").empty());
}

}  // namespace
