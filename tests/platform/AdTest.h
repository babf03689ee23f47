#pragma once
// Test fixture for the house ad network: a fresh engine with the network initialised, a known
// configuration (fill 1, half a second of latency, seed 1) and an event log that records every
// event of the ad objects it watches with the frame it arrived in.
#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "engine/core/Time.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"

class AdTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::AdNetwork::Configure(BaseConfig());
    platform::MobileAds::Initialize("quellzor-test-app");
  }

  static platform::AdNetworkConfig BaseConfig() {
    platform::AdNetworkConfig c;
    c.fillRate = 1;
    c.latencySeconds = 0.5;
    c.seed = 1;
    return c;
  }

  static void Configure(void (*edit)(platform::AdNetworkConfig&)) {
    platform::AdNetworkConfig c = BaseConfig();
    edit(c);
    platform::AdNetwork::Configure(c);
  }

  /// Frames of 1/60 s until at least that many real seconds have passed.
  static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  /// The entry for an ad unit in the network's slots (a default entry when there is none).
  static platform::AdSlotInfo SlotOf(const std::string& unitId) {
    for (const platform::AdSlotInfo& s : platform::AdNetwork::Slots())
      if (s.unitId == unitId) return s;
    ADD_FAILURE() << "no slot for " << unitId;
    return {};
  }

  // Every event seen, as "name" or "name:code", with the frame it was delivered in.
  struct Event {
    std::string name;
    long long frame;
  };
  std::vector<Event> events_;

  void Record(const std::string& name) { events_.push_back({name, engine::Time::frameCount()}); }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> out;
    for (const Event& e : events_) out.push_back(e.name);
    return out;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const Event& e : events_) n += e.name == name;
    return n;
  }

  template <class Ad>
  void WatchFullScreen(Ad& ad) {
    ad.OnAdLoaded.AddListener([this] { Record("loaded"); });
    ad.OnAdFailedToLoad.AddListener(
        [this](const platform::AdError& e) { Record("failedToLoad:" + std::to_string(e.code)); });
    ad.OnAdOpening.AddListener([this] { Record("opening"); });
    ad.OnAdClosed.AddListener([this] { Record("closed"); });
  }
  void Watch(platform::RewardedAd& ad) {
    WatchFullScreen(ad);
    ad.OnAdFailedToShow.AddListener(
        [this](const platform::AdError& e) { Record("failedToShow:" + std::to_string(e.code)); });
    ad.OnUserEarnedReward.AddListener([this](const platform::Reward&) { Record("reward"); });
  }
  void Watch(platform::InterstitialAd& ad) {
    WatchFullScreen(ad);
    ad.OnAdLeavingApplication.AddListener([this] { Record("leaving"); });
  }
  void Watch(platform::BannerView& ad) {
    WatchFullScreen(ad);
    ad.OnAdLeavingApplication.AddListener([this] { Record("leaving"); });
  }
};
