// The ad wrapper keeping its ads loaded: a failed load is retried three times in a row and then
// given up (four requests per ad), a load that comes through resets the count, and the banner is
// never retried.
#include <string>

#include "ServicesFixture.h"
#include "platform/ads/AdNetwork.h"

namespace {

class AdLoads : public ServicesFixture {};

struct Purpose {
  const std::string& unit;
  int admob::*loadTimes;
  const char* failedLine;  // the wrapper's log line for a retried load
  const char* loadedLine;  // and for a load that came through, before the ad's own text
};

const Purpose kPurposes[] = {
    {admob::ItemADUnitId, &admob::ItemLoadTimes,
     "Item HandleRewardedAdFailedToLoad event received with message: No fill",
     "HandleRewardedAdLoaded Item event received RewardedAd(quellzor-item "},
    {admob::ForGoldADUnitId, &admob::ForGoldLoadTimes,
     "Item HandleRewardedAdFailedToLoad ForGold event received with message: No fill",
     "HandleRewardedAdLoaded ForGold event received RewardedAd(quellzor-for-gold "},
    {admob::loginRateADUnitId, &admob::LoginRateLoadTimes,
     "Item HandleRewardedAdFailedToLoad LoginRate event received with message: No fill",
     "HandleRewardedAdLoaded LoginRate event received RewardedAd(quellzor-login-rate "},
    {admob::shopGoldADUnitId, &admob::ShopGoldLoadTimes,
     "Item HandleRewardedAdFailedToLoad ShopGold event received with message: No fill",
     "HandleRewardedAdLoaded ShopGold event received RewardedAd(quellzor-shop-gold "},
};

TEST_F(AdLoads, WithNoFillEachAdIsAskedForFourTimesInARowAndThenLeftAlone) {
  Start(Network(0));
  Seconds(1);
  for (const Purpose& p : kPurposes) {
    SCOPED_TRACE(p.unit);
    EXPECT_EQ(Slot(p.unit)["loads"], 4) << "the first request and three retries";
    EXPECT_EQ(Slot(p.unit)["state"], "failed");
    EXPECT_EQ(LogCount(p.failedLine), 3) << "the fourth failure gives up without a retry";
    EXPECT_EQ(Ads().*(p.loadTimes), 0) << "the count goes back to 0 when the wrapper gives up";
    EXPECT_FALSE(Ads().IsLoad(p.unit));
  }
  EXPECT_EQ(Slot(Ads().interstitialADUnitId)["loads"], 4);
  EXPECT_EQ(Ads().OnInterAdFailedToLoadTimes, 0);
  EXPECT_EQ(Slot(Ads().bannerADUnitId)["loads"], 1) << "a banner that fails is not retried";
  EXPECT_EQ(LogCount("HandleFailedToReceiveAd event received with message: No fill"), 1);

  Seconds(5);
  for (const Purpose& p : kPurposes) EXPECT_EQ(Slot(p.unit)["loads"], 4) << p.unit;
  EXPECT_EQ(Slot(Ads().interstitialADUnitId)["loads"], 4) << "no interstitial until the process restarts";

  Restart(Network(1));
  Seconds(0.1f);
  for (const Purpose& p : kPurposes) EXPECT_TRUE(Ads().IsLoad(p.unit)) << "a new process asks again: " << p.unit;
}

TEST_F(AdLoads, ALoadThatComesThroughResetsTheCountOfFailures) {
  // Each request takes half a second; its result is drawn when it is made.
  StartWithTheWrapper(Network(0, 0.5));
  Seconds(0.6f);
  for (const Purpose& p : kPurposes) EXPECT_EQ(Ads().*(p.loadTimes), 1) << p.unit;
  EXPECT_EQ(Ads().OnInterAdFailedToLoadTimes, 1);
  // The network fills again; the retry already under way still fails.
  platform::AdNetwork::Configure(Network(1, 0.5));
  Seconds(0.5f);
  for (const Purpose& p : kPurposes) EXPECT_EQ(Ads().*(p.loadTimes), 2) << p.unit;
  Seconds(0.5f);
  for (const Purpose& p : kPurposes) {
    SCOPED_TRACE(p.unit);
    EXPECT_EQ(Ads().*(p.loadTimes), 0);
    EXPECT_TRUE(Ads().IsLoad(p.unit));
    EXPECT_EQ(Slot(p.unit)["loads"], 3);
    EXPECT_EQ(LogCount(p.loadedLine), 1);
  }
  EXPECT_EQ(Ads().OnInterAdFailedToLoadTimes, 0);
  EXPECT_EQ(Slot(Ads().interstitialADUnitId)["state"], "loaded");
}

}  // namespace
