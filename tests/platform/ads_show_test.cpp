// Showing full-screen ads: the reward only for an ad that ran to its end, the interstitial's close
// button after its countdown, the game paused underneath, instant mode, and the misuses a game
// can make of an ad object.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdTest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

using namespace platform;

namespace {

// Records the application pause callbacks and the time scale each one saw.
class PauseProbe : public engine::Component {
 public:
  // One entry for each callback in order, so a pause and its matching resume read as true, false.
  std::vector<bool> pauses;
  float pauseSetsTimeScale = -1;  // >= 0: a pause panel that sets its own time scale
  void OnApplicationPause(bool paused) override {
    pauses.push_back(paused);
    // Acts on the pause only. On resume the probe leaves the time scale alone, so what the test
    // reads afterwards is the network's doing.
    if (paused && pauseSetsTimeScale >= 0) engine::Time::SetTimeScale(pauseSetsTimeScale);
  }
};

class AdShowTest : public AdTest {
 protected:
  // A loaded rewarded ad, watched.
  std::unique_ptr<RewardedAd> LoadedRewarded(const std::string& unit = "reward-unit") {
    auto ad = std::make_unique<RewardedAd>(unit);
    Watch(*ad);
    ad->LoadAd({});
    // 0.6 s is 36 frames, past the 30 that the base latency takes.
    Seconds(0.6f);
    // EXPECT is used because a fatal ASSERT cannot be placed in a function that returns a value.
    EXPECT_TRUE(ad->IsLoaded());
    // Removes the "loaded" entry, so that tests compare only what showing the ad causes.
    events_.clear();
    return ad;
  }
  std::unique_ptr<InterstitialAd> LoadedInterstitial() {
    auto ad = std::make_unique<InterstitialAd>("inter-unit");
    Watch(*ad);
    ad->LoadAd({});
    Seconds(0.6f);
    EXPECT_TRUE(ad->IsLoaded());
    events_.clear();
    return ad;
  }
  // The close button of the ad on screen, while it is there (Find sees only active objects).
  static engine::Button* CloseButton() {
    engine::GameObject* close = engine::GameObject::Find("RewardedAd/Close");
    if (!close) close = engine::GameObject::Find("InterstitialAd/Close");
    return close ? close->GetComponent<engine::Button>() : nullptr;
  }
};

TEST_F(AdShowTest, ARewardedAdPaysOnceWhenItHasRunToItsEndAndClosesWhenTheViewerSaysSo) {
  auto ad = LoadedRewarded();
  ad->Show();
  Frames(1);
  EXPECT_EQ(EventNames(), std::vector<std::string>{"opening"});
  // The reward is due after 5 s, or 300 frames. The opening frame and these 294 make 295, still
  // short; the 12 frames of the next step pass the mark.
  Seconds(4.9f);
  EXPECT_EQ(Count("reward"), 0);
  Seconds(0.2f);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"opening", "reward"}));
  Seconds(10);
  EXPECT_TRUE(AdNetwork::IsShowingFullScreenAd()) << "a rewarded ad waits for its close button";
  EXPECT_TRUE(AdNetwork::CloseShowingAd());
  Frames(1);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"opening", "reward", "closed"}));
  const AdSlotInfo slot = SlotOf("reward-unit");
  EXPECT_EQ(slot.rewards, 1);
  EXPECT_EQ(slot.shows, 1);
  // A showing uses the ad up, so the object no longer counts as loaded once it has closed.
  EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdShowTest, ClosingARewardedAdBeforeItsEndPaysNothing) {
  struct Case {
    const char* how;
    float after;  // seconds after it opened
    void (*close)();
  };
  const Case cases[] = {
      {"close button", 2,
       [] {
         // Stops this function before a missing button is dereferenced; the test itself carries
         // on.
         ASSERT_TRUE(CloseButton());
         EXPECT_TRUE(CloseButton()->Click());
       }},
      {"driver, at once", 0, [] { EXPECT_TRUE(AdNetwork::CloseShowingAd()); }},
      {"driver, just before the end", 4.9f, [] { EXPECT_TRUE(AdNetwork::CloseShowingAd()); }},
      {"back key", 1, [] { engine::Input::InjectBackKey(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    auto ad = LoadedRewarded();
    ad->Show();
    Frames(1);
    // The longest wait, 4.9 s, brings the ad to 295 of its 300 frames, so even the last moment
    // before the end pays nothing.
    Seconds(c.after);
    c.close();
    // The back key is only queued by its case, and the closed event still has to be delivered;
    // both happen in this frame.
    Frames(1);
    EXPECT_FALSE(AdNetwork::IsShowingFullScreenAd());
    // Runs past the moment when the reward would have come, to catch a payment left pending by the
    // close.
    Seconds(6);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"opening", "closed"}));
    EXPECT_EQ(SlotOf("reward-unit").rewards, 0);
  }
}

TEST_F(AdShowTest, AnInterstitialOffersItsCloseButtonOnlyAfterItsCountdown) {
  auto ad = LoadedInterstitial();
  ad->Show();
  Frames(1);
  ASSERT_TRUE(AdNetwork::IsShowingFullScreenAd());
  Seconds(2.9f);
  // The countdown lasts 3 s and about 2.92 s have gone by. Closing through the network is refused
  // as well, and the false result says so.
  EXPECT_FALSE(AdNetwork::CloseShowingAd());
  EXPECT_FALSE(SlotOf("inter-unit").closeShown);
  EXPECT_EQ(CloseButton(), nullptr) << "the close button is hidden during the countdown";
  engine::Input::InjectBackKey();
  Frames(1);
  EXPECT_TRUE(AdNetwork::IsShowingFullScreenAd()) << "the back key cannot skip the countdown";
  // Brings the showing to about 3.1 s, just past the countdown.
  Seconds(0.2f);
  EXPECT_TRUE(SlotOf("inter-unit").closeShown);
  ASSERT_NE(CloseButton(), nullptr);
  EXPECT_TRUE(CloseButton()->Click());
  Frames(1);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(AdShowTest, TheGameIsPausedWhileAFullScreenAdShowsAndGetsItsTimeScaleBack) {
  struct Case {
    const char* name;
    float panelTimeScale;  // what the game's own pause handler sets, < 0: nothing
    float expectedAfter;
  };
  // In the second case the game's own handler sets the scale to 0 during the pause. That choice
  // must still hold after the ad closes and must not be overwritten by the earlier 0.5.
  const Case cases[] = {{"plain", -1, 0.5f}, {"pause panel opened on pause", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves the time scale at 0.5, which does not delay this load, because latency
    // counts real time.
    auto ad = LoadedRewarded();
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<PauseProbe>();
    probe->pauseSetsTimeScale = c.panelTimeScale;
    // A scale other than 1 tells apart giving the old value back and merely resetting to normal
    // speed.
    engine::Time::SetTimeScale(0.5f);
    Frames(1);
    ad->Show();
    Frames(1);
    EXPECT_EQ(probe->pauses, std::vector<bool>{true});
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const float gameTime = engine::Time::time();
    Seconds(6);
    EXPECT_EQ(engine::Time::time(), gameTime) << "game time ran under the ad";
    // Six seconds is past the reward, but a rewarded ad stays open until it is closed, so the
    // resume happens only now.
    AdNetwork::CloseShowingAd();
    Frames(1);
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(engine::Time::timeScale(), c.expectedAfter);
    engine::GameObject::Destroy(&probe->gameObject());
    Frames(1);
  }
}

TEST_F(AdShowTest, InInstantModeLoadsComeOnTheNextFrameAndAShownAdRunsOutOneFrameAfterOpening) {
  Configure([](AdNetworkConfig& c) {
    c.instant = true;
    // A latency this long shows that instant mode ignores it: the load still comes on the next
    // frame.
    c.latencySeconds = 30;
  });
  RewardedAd ad("unit");
  Watch(ad);
  ad.LoadAd({});
  const long long start = engine::Time::frameCount();
  Frames(1);
  ASSERT_TRUE(ad.IsLoaded());
  ad.Show();
  Frames(1);
  EXPECT_TRUE(AdNetwork::IsShowingFullScreenAd());
  Frames(1);
  EXPECT_FALSE(AdNetwork::IsShowingFullScreenAd());
  ASSERT_EQ(EventNames(), (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
  // The load arrives one frame after its call. Show is called after that frame and opens the ad on
  // the next, and the reward and the close share the one after.
  const long long frames[] = {start + 1, start + 2, start + 3, start + 3};
  for (size_t i = 0; i < events_.size(); ++i) EXPECT_EQ(events_[i].frame, frames[i]) << events_[i].name;
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(AdShowTest, FinishingTheShowingAdPaysARewardedAdAndClosesAnyAd) {
  auto rewarded = LoadedRewarded();
  rewarded->Show();
  // No frame has run since Show, so the opening, the reward and the close all arrive together in
  // the next frame, in that order.
  EXPECT_TRUE(AdNetwork::FinishShowingAd());
  Frames(1);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"opening", "reward", "closed"}));
  events_.clear();
  auto interstitial = LoadedInterstitial();
  interstitial->Show();
  Frames(1);
  EXPECT_TRUE(AdNetwork::FinishShowingAd());
  Frames(1);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"opening", "closed"}));
  // With nothing on screen, both calls report false and do nothing else that the test can see.
  EXPECT_FALSE(AdNetwork::FinishShowingAd());
  EXPECT_FALSE(AdNetwork::CloseShowingAd());
}

TEST_F(AdShowTest, HandlersAddedWhileTheAdShowsAllRunWhenTheRewardComes) {
  auto ad = LoadedRewarded();
  int first = 0, second = 0;
  // The game's wrapper checks IsLoaded, adds its handler and shows, twice in a row.
  ASSERT_TRUE(ad->IsLoaded());
  ad->OnUserEarnedReward.AddListener([&] { ++first; });
  ad->Show();
  Frames(1);
  // An ad still counts as loaded while it is showing, so a wrapper that checks only this will call
  // Show a second time.
  ASSERT_TRUE(ad->IsLoaded());
  ad->OnUserEarnedReward.AddListener([&] { ++second; });
  ad->Show();
  AdNetwork::FinishShowingAd();
  Frames(2);
  // The second Show is refused with 101, but its handler was added to the same object. One reward
  // therefore runs each handler once.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"opening", "failedToShow:101", "reward", "closed"}));
}

TEST_F(AdShowTest, AShowThatCannotHappenReportsWhy) {
  auto shown = LoadedRewarded("a");
  auto other = LoadedRewarded("b");
  RewardedAd unloaded("c");
  Watch(unloaded);
  shown->Show();
  other->Show();
  unloaded.Show();
  Frames(1);
  // Code 103 means that another ad is on screen and 102 that the ad is not loaded; the unloaded ad
  // gets 102 even though another one is showing. Refusals come before the opening, although the
  // successful Show was called first.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"failedToShow:103", "failedToShow:102", "opening"}));
  AdNetwork::FinishShowingAd();
  Frames(1);
  events_.clear();
  // One object is good for one showing: it can neither show nor load again.
  shown->Show();
  shown->LoadAd({});
  Frames(1);
  // After its showing, the object answers Show with 101 and LoadAd with a failure, so a game needs
  // a new object for its next ad.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"failedToShow:101", "failedToLoad:1"}));
  EXPECT_TRUE(other->IsLoaded()) << "the refused ad is still good";
}

TEST_F(AdShowTest, TheClosedHandlerMayReplaceItsOwnAdWithAFreshOne) {
  std::unique_ptr<RewardedAd> slot = LoadedRewarded();
  int oldRewards = 0;
  // Added to the first object only, so it must not run for the replacement's reward.
  slot->OnUserEarnedReward.AddListener([&] { ++oldRewards; });
  // What the game's wrapper does: a new ad into the slot when the old one closes.
  std::function<void()> replace = [&] {
    // This assignment destroys the old ad while its own closed event is being raised, so the
    // network must cope with the object disappearing inside the handler.
    slot = std::make_unique<RewardedAd>("reward-unit");
    // The handler is hooked up again on each new object, so the chain continues after every close.
    // It refers to slot and replace, which both have to outlive the ads.
    slot->OnAdClosed.AddListener(replace);
    slot->LoadAd({});
  };
  slot->OnAdClosed.AddListener(replace);
  slot->Show();
  AdNetwork::FinishShowingAd();
  Frames(1);
  EXPECT_EQ(oldRewards, 1);
  Seconds(0.6f);
  EXPECT_TRUE(slot->IsLoaded());
  slot->Show();
  AdNetwork::FinishShowingAd();
  Frames(1);
  EXPECT_EQ(oldRewards, 1) << "a handler of the old object ran again";
  // The slot counts rewards for the unit across its objects, so it reaches 2 while the old handler
  // stays at 1.
  EXPECT_EQ(SlotOf("reward-unit").rewards, 2);
  // The second close made a third object, whose half second of latency has only just begun.
  EXPECT_EQ(SlotOf("reward-unit").state, AdState::Loading);
}

TEST_F(AdShowTest, DroppingTheShowingAdGivesTheGameBackItsTime) {
  auto ad = LoadedRewarded();
  ad->Show();
  Frames(1);
  ASSERT_EQ(engine::Time::timeScale(), 0);
  // Destroying the object stands in for a close here: within one frame the ad leaves the screen
  // and the time scale returns to the 1 it had before Show.
  ad.reset();
  Frames(1);
  EXPECT_FALSE(AdNetwork::IsShowingFullScreenAd());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
