// Loading through the house ad network: latency in real time, the fill rate and its seeded draws,
// the settings that configure it, and events that arrive on the main loop a frame after the call.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdTest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/settings/SettingsStore.h"

using namespace platform;

namespace {

// Runs a call in its Update on one chosen frame, as a game component would.
class Caller : public engine::Component {
 public:
  // At -1 the component stays quiet. Set call along with the frame, because invoking an empty
  // std::function throws.
  long long onFrame = -1;
  std::function<void()> call;
  void Update() override {
    if (engine::Time::frameCount() == onFrame) call();
  }
};

using AdLoadTest = AdTest;

TEST_F(AdLoadTest, ALoadFinishesAfterItsLatencyInRealTimeEvenWhileTheGameIsPaused) {
  struct Case {
    double latency;
    float timeScale;
  };
  // The last case stops game time altogether, so its load can finish only if the latency is
  // counted in real time.
  const Case cases[] = {{0.5, 1}, {1.25, 1}, {0.5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.latency) + " s at time scale " + std::to_string(c.timeScale));
    AdNetworkConfig config = BaseConfig();
    config.latencySeconds = c.latency;
    AdNetwork::Configure(config);
    engine::Time::SetTimeScale(c.timeScale);
    // The log belongs to the test and not to the ad, so events of the previous case would
    // otherwise still be in it.
    events_.clear();
    RewardedAd ad("unit");
    Watch(ad);
    ad.LoadAd({});
    // Frames last 1/60 s, so 0.5 s makes 30 and 1.25 s makes 75; adding 0.5 rounds to the nearest
    // whole. The checks fall one frame before that point and one frame after it, at 29 and 31 for
    // the first case.
    const int frames = static_cast<int>(c.latency * 60 + 0.5);
    Frames(frames - 1);
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_EQ(SlotOf("unit").state, AdState::Loading);
    EXPECT_TRUE(events_.empty());
    Frames(2);
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_EQ(EventNames(), std::vector<std::string>{"loaded"});
  }
}

TEST_F(AdLoadTest, TheFillRateDecidesWhetherALoadBringsAnAd) {
  struct Case {
    double fill;
    int expectedFills;
  };
  const Case cases[] = {{0, 0}, {1, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    AdNetworkConfig config = BaseConfig();
    config.fillRate = c.fill;
    AdNetwork::Configure(config);
    // Slots count by unit id across ad objects, so each case needs its own unit, "fill-0" or
    // "fill-20", to start from zero.
    const std::string unit = "fill-" + std::to_string(c.expectedFills);
    std::vector<AdError> errors;
    for (int i = 0; i < 20; ++i) {
      // Each pass makes a new object under the same unit, and the slot adds them up to 20 loads.
      InterstitialAd ad(unit);
      ad.OnAdFailedToLoad.AddListener([&](const AdError& e) { errors.push_back(e); });
      ad.LoadAd({});
      Seconds(0.6f);
      EXPECT_EQ(ad.IsLoaded(), c.fill == 1);
    }
    const AdSlotInfo slot = SlotOf(unit);
    EXPECT_EQ(slot.loads, 20);
    EXPECT_EQ(slot.fills, c.expectedFills);
    // Each load ends in exactly one way: 20 errors at a fill rate of 0 and none at 1.
    ASSERT_EQ(static_cast<int>(errors.size()), 20 - c.expectedFills);
    for (const AdError& e : errors) {
      EXPECT_EQ(e.code, AdError::kNoFill);
      EXPECT_EQ(e.message, "No fill");
    }
  }
}

// The outcomes of 200 loads at a fill rate of 0.5, in order.
std::vector<bool> Outcomes(uint64_t seed) {
  AdNetworkConfig config;
  config.fillRate = 0.5;
  // With no latency, all 200 loads finish in the single tick below.
  config.latencySeconds = 0;
  config.seed = seed;
  // Configuring again also restarts the seeded draws, which is why a second run with the same seed
  // can repeat the first.
  AdNetwork::Configure(config);
  // The objects are kept alive until their outcomes are read, because an ad dropped early never
  // gets its result.
  std::vector<std::unique_ptr<RewardedAd>> ads;
  for (int i = 0; i < 200; ++i) {
    ads.push_back(std::make_unique<RewardedAd>("mix"));
    ads.back()->LoadAd({});
  }
  engine::Engine::Tick(1.f / 60);
  std::vector<bool> out;
  for (auto& ad : ads) out.push_back(ad->IsLoaded());
  return out;
}

TEST_F(AdLoadTest, AMixedFillRateIsReproducibleFromItsSeed) {
  const std::vector<bool> first = Outcomes(7);
  const int fills = static_cast<int>(std::count(first.begin(), first.end(), true));
  // At 0.5 the mean is 100 fills with a standard deviation of about 7, so 70 to 130 leaves more
  // than four deviations on either side.
  EXPECT_GT(fills, 70);
  EXPECT_LT(fills, 130);
  EXPECT_EQ(Outcomes(7), first);
  EXPECT_NE(Outcomes(8), first);
}

TEST_F(AdLoadTest, TheSettingsStoreFillsWhatTheCommandLineLeavesUnset) {
  struct Case {
    const char* name;
    std::optional<double> fillOption;
    float fillSetting;  // < 0: no key
    float latencySetting;
    double expectedFill, expectedLatency;
    bool expectWarning;
  };
  // A value given in the configuration beats the stored setting, which beats the default. A fill
  // of 7 is outside 0 to 1, so the default is used and one problem is logged.
  const Case cases[] = {
      {"defaults", std::nullopt, -1, -1, AdNetworkConfig::kDefaultFillRate, AdNetworkConfig::kDefaultLatencySeconds,
       false},
      {"settings", std::nullopt, 0.25f, 3, 0.25, 3, false},
      {"option wins", 0.75, 0.25f, 3, 0.75, 3, false},
      {"bad setting", std::nullopt, 7, -1, AdNetworkConfig::kDefaultFillRate, AdNetworkConfig::kDefaultLatencySeconds,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    problems_.clear();
    // Stored settings survive Restart, so keys written by the previous case have to be removed, or
    // a case without a setting would pick them up.
    engine::SettingsStore::DeleteKey("ads_fill");
    engine::SettingsStore::DeleteKey("ads_latency");
    if (c.fillSetting >= 0) engine::SettingsStore::SetFloat("ads_fill", c.fillSetting);
    if (c.latencySetting >= 0) engine::SettingsStore::SetFloat("ads_latency", c.latencySetting);
    AdNetworkConfig config;
    // The latency is left unset in every case, so it can come only from the setting or the
    // default.
    config.fillRate = c.fillOption;
    AdNetwork::Configure(config);
    MobileAds::Initialize("app");
    const AdNetworkConfig effective = AdNetwork::Effective();
    // Both optionals are dereferenced, so Effective must have filled them in by the time
    // Initialize has returned.
    EXPECT_NEAR(*effective.fillRate, c.expectedFill, 1e-6);
    EXPECT_NEAR(*effective.latencySeconds, c.expectedLatency, 1e-6);
    EXPECT_EQ(problems_.size(), c.expectWarning ? 1u : 0u);
  }
}

TEST_F(AdLoadTest, ASettingTurnsOnInstantLoads) {
  // The key is written before the restart so that it is there when the network starts. The base
  // latency is half a second, so being loaded after one frame can only come from the instant
  // setting.
  engine::SettingsStore::SetInt("ads_instant", 1);
  Restart();
  AdNetwork::Configure(BaseConfig());
  MobileAds::Initialize("app");
  RewardedAd ad("unit");
  ad.LoadAd({});
  Frames(1);
  EXPECT_TRUE(ad.IsLoaded());
}

TEST_F(AdLoadTest, ALoadBeforeInitialisationFailsWithAnInternalError) {
  // Undoes the initialisation done in SetUp. Configuring alone is not enough for a load to work.
  Restart();
  AdNetwork::Configure(BaseConfig());
  // Clears the log so that the single problem counted at the end is the one from the refused load.
  problems_.clear();
  RewardedAd ad("unit");
  std::vector<AdError> errors;
  ad.OnAdFailedToLoad.AddListener([&](const AdError& e) { errors.push_back(e); });
  ad.LoadAd({});
  Frames(1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].code, AdError::kInternalError);
  EXPECT_EQ(SlotOf("unit").state, AdState::Failed);
  EXPECT_EQ(problems_.size(), 1u);
}

TEST_F(AdLoadTest, EventsArriveOnTheFrameAfterTheCallWhicheverComponentCalls) {
  // The configuration is set before the restart and not repeated after it, so it has to carry over
  // for the load to finish at once.
  Configure([](AdNetworkConfig& c) { c.instant = true; });
  // One caller updates before the network (made earlier, kept across loads), one after it.
  Restart();
  engine::GameObject* early = engine::GameObject::Create("Early");
  engine::GameObject::DontDestroyOnLoad(early);
  Caller* before = early->AddComponent<Caller>();
  MobileAds::Initialize("app");
  Caller* after = engine::GameObject::Create("Late")->AddComponent<Caller>();
  Frames(1);

  RewardedAd ad("unit");
  Watch(ad);
  // The count of the next frame to run, which is the one Frames(1) plays once both callers are
  // armed.
  const long long callFrame = engine::Time::frameCount() + 1;
  before->onFrame = callFrame;
  before->call = [&] {
    ad.LoadAd({});
    ad.Show();  // not loaded yet: refused
    EXPECT_TRUE(events_.empty()) << "an event inside the call that caused it";
  };
  after->onFrame = callFrame;
  // Even the caller that updates after the network is refused in the frame of the load, because an
  // instant load is complete only on the next frame.
  after->call = [&] { ad.Show(); };
  Frames(1);
  EXPECT_TRUE(events_.empty()) << "an event in the frame of its call";
  Frames(1);
  // The load was asked for first, yet both refusals, code 102 for an ad that is not loaded, are
  // delivered ahead of its event.
  ASSERT_EQ(EventNames(), (std::vector<std::string>{"failedToShow:102", "failedToShow:102", "loaded"}));
  for (const Event& e : events_) EXPECT_EQ(e.frame, callFrame + 1) << e.name;
}

TEST_F(AdLoadTest, AnAdObjectDroppedBeforeItsEventGetsNone) {
  auto ad = std::make_unique<RewardedAd>("unit");
  Watch(*ad);
  ad->LoadAd({});
  // The object goes while its load is still running. The slot stays, keeps the load in its count
  // and returns to idle.
  ad.reset();
  Seconds(1);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(SlotOf("unit").state, AdState::Idle);
  EXPECT_EQ(SlotOf("unit").loads, 1);
}

TEST_F(AdLoadTest, SlotsFollowTheNewestObjectOfEachUnitInOrderOfAppearance) {
  RewardedAd first("b-unit");
  InterstitialAd other("a-unit");
  first.LoadAd({});
  Seconds(1);
  RewardedAd second("b-unit");
  second.LoadAd({});
  const std::vector<AdSlotInfo> slots = AdNetwork::Slots();
  // Constructing an ad object is enough to list its unit: a-unit is never loaded but has a slot.
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].unitId, "b-unit");
  EXPECT_EQ(slots[0].kind, AdKind::Rewarded);
  // The state is that of the second object, although the first is still loaded. The counts cover
  // both: two loads, and one fill because the second load is still under way.
  EXPECT_EQ(slots[0].state, AdState::Loading);
  EXPECT_EQ(slots[0].loads, 2);
  EXPECT_EQ(slots[0].fills, 1);
  EXPECT_EQ(slots[1].unitId, "a-unit");
  EXPECT_EQ(slots[1].kind, AdKind::Interstitial);
  EXPECT_EQ(slots[1].state, AdState::Idle);
}

}  // namespace
