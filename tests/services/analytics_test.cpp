// The analytics: the SDK's start (key, channel, its logging, its device check, the player's
// profile by device model) and its end, its pause and resume in pairs, and the play controllers'
// event pairs written by the engine's analytics service.
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "platform/DeviceInfo.h"
#include "platform/analytics/AnalyticsAgent.h"
#include "platform/analytics/EngineAnalytics.h"
#include "services/ServiceSettings.h"

namespace {

using Strings = std::vector<std::string>;

class Analytics : public ServicesFixture {
 protected:
  std::vector<Json> Agent() const { return JsonLines(platform::AnalyticsAgent::kFileName); }
  std::vector<Json> Events() const { return JsonLines(platform::EngineAnalytics::kFileName); }
};

TEST_F(Analytics, TheSdkStartsWithKeyChannelAndProfileAndEndsWhenTheGameQuits) {
  Start(Network());
  const std::vector<Json> lines = Agent();
  ASSERT_EQ(Names(lines), (Strings{"start", "log_enabled", "check_device", "profile_sign_in"}));
  const ServiceSettings defaults;
  EXPECT_EQ(lines[0]["params"], (Json{{"app_key", defaults.analyticsAppKey}, {"channel", "Google Play"}}));
  EXPECT_EQ(lines[1]["params"]["enabled"], true);
  EXPECT_EQ(lines[2]["params"]["enabled"], false);
  EXPECT_EQ(lines[3]["params"]["puid"], platform::DeviceInfo::Model());
  EXPECT_FALSE(lines[3]["params"]["puid"].get<std::string>().empty());
  EXPECT_TRUE(lines[0]["time"].is_number_integer());
  GameApp::Stop();
  EXPECT_EQ(Names(Agent()).back(), "end");
  EXPECT_FALSE(platform::AnalyticsAgent::IsStarted());
}

TEST_F(Analytics, PauseAndResumeComeInPairsFromTheApplicationAndFromFullScreenAds) {
  Start(Network());
  driver.Frames(2);
  engine::Engine::SendApplicationPause(true);
  engine::Engine::SendApplicationPause(true);  // a second pause while paused is no new session
  engine::Engine::SendApplicationPause(false);
  engine::Engine::SendApplicationPause(false);
  // A full-screen ad takes the screen the way a phone's ad activity does.
  Ads().ShowReawrdAd(admob::ItemADUnitId, [] {});
  ASSERT_TRUE(driver.Until("ad_showing", 1).ok);
  driver.Frames(1);
  driver.Call("AdNetwork", "FinishShowingAd", nullptr);
  ASSERT_TRUE(driver.Until("ad_closed", 1).ok);
  GameApp::Stop();
  const Strings names = Names(Agent());
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(Strings(names.begin() + 4, names.end()), (Strings{"pause", "resume", "pause", "resume", "end"}));
}

TEST_F(Analytics, ThePlayControllersSendTheirEventPairsWithTheLevelOrFloor) {
  struct Case {
    bool endless;
    const char* controller;
    Strings names;
    std::vector<int> numbers;  // level_number of each "_level" event
  };
  const Case cases[] = {
      // A level start, then a restart of the same level.
      {false, "GameControll", {"game_play", "game_play_level", "game_play", "game_play_level"}, {1, 1}},
      // The endless scene's start sends the floor before its game resets it, then the game's
      // start floor 1; the restart sends floor 1 once.
      {true,
       "GameEndless",
       {"game_endless", "game_endless_level", "game_endless", "game_endless_level", "game_endless",
        "game_endless_level"},
       {0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controller);
    GameApp::Stop();
    std::filesystem::remove_all(dataDir_);
    Start(Network(), c.endless);
    driver.Call(c.controller, "StartPlay", nullptr);
    const std::vector<Json> lines = Events();
    EXPECT_EQ(Names(lines), c.names);
    std::vector<int> numbers;
    for (const Json& line : lines) {
      if (line["params"].is_null()) continue;
      EXPECT_EQ(line["params"].size(), 1u) << line.dump();
      numbers.push_back(line["params"]["level_number"].get<int>());
    }
    EXPECT_EQ(numbers, c.numbers);
  }
}

TEST_F(Analytics, TheDeploymentSettingsComeFromTheSettingsStoreWhenItHasThem) {
  Start(Network());
  engine::SettingsStore::SetString("analytics_app_key", "key-from-settings");
  engine::SettingsStore::SetString("ads_item_unit", "item-from-settings");
  engine::SettingsStore::SetString("analytics_channel", "");
  Restart(Network());
  driver.Frames(2);
  const std::vector<Json> lines = Agent();
  ASSERT_EQ(lines.size(), 9u) << "two sessions of four lines and the first one's end";
  EXPECT_EQ(lines[5]["name"], "start");
  EXPECT_EQ(lines[5]["params"], (Json{{"app_key", "key-from-settings"}, {"channel", "Google Play"}}))
      << "an empty value keeps the default";
  EXPECT_EQ(ProblemsFrom("settings"), Strings{"settings analytics_channel is empty; using Google Play"});
  EXPECT_EQ(admob::ItemADUnitId, "item-from-settings");
  EXPECT_TRUE(Ads().IsLoad("item-from-settings"));
  EXPECT_FALSE(Slot("item-from-settings").is_null());
}

}  // namespace
