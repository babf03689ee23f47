// Routing the rewards of the four rewarded ads: the handler given with a unit is paid for that
// unit only, once, when the ad has run to its end; an ad closed early pays nothing; a shown ad is
// replaced by a fresh one so that its handlers are never called again.
#include <map>
#include <string>

#include "ServicesFixture.h"
#include "app/CommandLine.h"

namespace {

class AdRewards : public ServicesFixture {
 protected:
  void StartFilled(const platform::AdNetworkConfig& ads = Network()) {
    Start(ads);
    driver.Frames(2);
  }

  /// A handler that counts its payments under a name.
  admob::RewardHandler Pay(const std::string& name) {
    return [this, name] { ++paid[name]; };
  }
  int Paid(const std::string& name) const { return paid.contains(name) ? paid.at(name) : 0; }
  int TotalPaid() const {
    int total = 0;
    for (const auto& [name, n] : paid) total += n;
    return total;
  }

  bool Press(const char* op) { return driver.Call("AdNetwork", op, nullptr).get<bool>(); }
  void UntilShowing() { ASSERT_TRUE(driver.Until("ad_showing", 1).ok); }
  void UntilClosed() { ASSERT_TRUE(driver.Until("ad_closed", 1).ok); }

  std::map<std::string, int> paid;
};

const std::string* const kUnits[] = {&admob::ItemADUnitId, &admob::ForGoldADUnitId, &admob::loginRateADUnitId,
                                     &admob::shopGoldADUnitId};

TEST_F(AdRewards, EachUnitPaysItsOwnHandlerOnceAfterTheEndAndNothingWhenClosedEarly) {
  StartFilled();
  for (const std::string* unit : kUnits) {
    SCOPED_TRACE(*unit);
    const std::string closedEarly = *unit + " closed early";
    ASSERT_TRUE(Ads().IsLoad(*unit));
    Ads().ShowReawrdAd(*unit, Pay(closedEarly));
    UntilShowing();
    EXPECT_TRUE(Ads().IsLoad(*unit)) << "an ad on screen still counts as loaded";
    Seconds(2);
    ASSERT_TRUE(Press("CloseShowingAd")) << "a rewarded ad can be closed at any time";
    UntilClosed();
    driver.Frames(2);
    EXPECT_TRUE(Ads().IsLoad(*unit)) << "the closed ad was replaced by a fresh one";

    Ads().ShowReawrdAd(*unit, Pay(*unit));
    UntilShowing();
    Seconds(1);
    EXPECT_EQ(Paid(*unit), 0) << "nothing is paid before the end";
    ASSERT_TRUE(Press("FinishShowingAd"));
    UntilClosed();
    EXPECT_EQ(Paid(*unit), 1);
    driver.Frames(2);
    EXPECT_TRUE(Ads().IsLoad(*unit));
    // Long after, with the next ad of the unit ready, neither handler runs again.
    Seconds(6);
    EXPECT_EQ(Paid(*unit), 1);
    EXPECT_EQ(Paid(closedEarly), 0);
    const Json slot = Slot(*unit);
    EXPECT_EQ(slot["shows"], 2);
    EXPECT_EQ(slot["rewards"], 1);
    EXPECT_EQ(slot["loads"], 3);
  }
  EXPECT_EQ(TotalPaid(), 4) << "one payment per unit, each to the handler given with it";
}

TEST_F(AdRewards, TwoRequestsForTheSameReadyAdBothGetPaidByItsOneShowing) {
  StartFilled();
  Ads().ShowReawrdAd(admob::ItemADUnitId, Pay("first"));
  Ads().ShowReawrdAd(admob::ItemADUnitId, Pay("second"));
  UntilShowing();
  ASSERT_TRUE(Press("FinishShowingAd"));
  UntilClosed();
  EXPECT_EQ(Paid("first"), 1);
  EXPECT_EQ(Paid("second"), 1);
  EXPECT_EQ(Slot(admob::ItemADUnitId)["shows"], 1);
}

TEST_F(AdRewards, AnAdThatIsNotReadyOrAnUnknownUnitShowsNothingAndNeverPays) {
  struct Case {
    double fill;
    std::string unit;
  };
  const Case cases[] = {{0, admob::ItemADUnitId}, {0, admob::shopGoldADUnitId}, {1, "quellzor-nowhere"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit + " fill " + std::to_string(c.fill));
    GameApp::Stop();
    StartFilled(Network(c.fill));
    Seconds(0.5f);
    EXPECT_FALSE(Ads().IsLoad(c.unit));
    Ads().ShowReawrdAd(c.unit, Pay(c.unit));
    Seconds(0.5f);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Paid(c.unit), 0);
  }
}

TEST_F(AdRewards, WithAdsInstantAnAdRunsToItsEndByItselfAndPays) {
  StartFilled(CommandLine::Parse({"--ads-instant"}).options.ads);
  Ads().ShowReawrdAd(admob::ForGoldADUnitId, Pay("coins"));
  driver.Frames(3);
  EXPECT_FALSE(Showing());
  EXPECT_EQ(Paid("coins"), 1);
  driver.Frames(1);
  EXPECT_TRUE(Ads().IsLoad(admob::ForGoldADUnitId)) << "the next ad loads at once too";
}

}  // namespace
