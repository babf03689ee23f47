// The menu's cloud buttons through the real game and the real cloud service: the settings'
// "Cloud Login" signs in and out with GooglePlayGame and its switches follow the sign-in's answer,
// "Cloud Sync" shows the saved-game selection once signed in, and the menu's Rank button shows the
// leaderboard (only to a signed-in player).
#include <string>

#include "CloudFixture.h"

namespace {

// Each test starts the game in-process on device "a"'s data folder, presses menu buttons by their
// scene path, then compares two views of the outcome: the settings dialog's entry in the driver's
// state and the cloud state. StartMenu comes first, since the other helpers need a running menu,
// and the settings must be open before the two cloud buttons in them are pressed. A sign-in is not
// answered within the press, so the tests wait for cloud_idle before they read its outcome.
constexpr const char* kOn = "Sprites/open";
constexpr const char* kOff = "Sprites/close";
constexpr const char* kSettings = "Menu/BtnSetting";
constexpr const char* kLogin = "Menu/Setting/Box/BtnCloudLogin";
constexpr const char* kSync = "Menu/Setting/Box/BtnCloudSync";
constexpr const char* kRank = "Menu/Dock/BtnRank";

class MenuCloud : public CloudFixture {
 protected:
  /// Device "a" as a player starts it: the splash, then the menu (the day's award closed).
  void StartMenu(const std::string& account = "ann") {
    GameData::needUpdate = false;
    AppOptions options;
    options.headless = true;
    options.dataDir = DataDir("a").string();
    options.assetsDir = QZ_ASSETS_DIR;
    options.seed = 5;
    options.ads.fillRate = 1;
    options.ads.latencySeconds = 0;
    options.cloud.dir = CloudDir().string();
    options.cloud.account = account;
    ASSERT_EQ(GameApp::Start(options), "");
    ASSERT_TRUE(driver.Until("scene:Main", 3).ok) << "the menu did not open";
    driver.Frames(1);
    // The award dialog is closed only when it is already up; with a wait of 0 seconds its absence
    // costs no time and fails nothing.
    if (driver.Until("dialog:dayaward", 0).ok) driver.Call("UIDayAward", "OnClose", nullptr);
    driver.Frames(1);
  }
  // Reads the driver's state anew on each call, so an expectation after a press sees the current
  // switches. Null means UISetting is not on the dialog stack.
  Json Setting() {
    const Json stack = driver.State()["dialog_stack"];
    for (const Json& d : stack)
      if (d["dialog"] == "UISetting") return d;
    return nullptr;
  }
  void Press(const std::string& path) {
    driver.Click(path);
    driver.Frames(1);
  }
};

TEST_F(MenuCloud, CloudLoginSignsInTurnsTheSwitchesOnWhenItSucceedsAndSignsOutAgain) {
  StartMenu();
  Press(kSettings);
  ASSERT_FALSE(Setting().is_null()) << "the settings opened inside the menu";
  EXPECT_EQ(Setting()["labels"]["googlelogin"], "Cloud Login");
  EXPECT_EQ(Setting()["switches"]["googlePlayImg"], kOff) << "a new player is not signed in";
  EXPECT_FALSE(Cloud()["signedIn"].get<bool>());

  Press(kLogin);
  ASSERT_TRUE(driver.Until("cloud_idle", 10).ok);
  EXPECT_TRUE(Cloud()["signedIn"].get<bool>()) << "the sign-in went to the cloud service";
  EXPECT_EQ(Cloud()["account"], "ann");
  EXPECT_TRUE(Cloud()["useGooglePlay"].get<bool>()) << "the next start signs in by itself";
  EXPECT_EQ(Setting()["switches"]["googlePlayImg"], kOn) << "the sign-in's answer turned them on";
  EXPECT_EQ(Setting()["switches"]["cloudSyncImg"], kOn);
  // IsLogin is false after this success and true after the failed sign-in in the next test, so it
  // must not be read as "signed in".
  EXPECT_FALSE(Setting()["IsLogin"].get<bool>());

  Press(kSync);
  EXPECT_TRUE(driver.Until("cloud_display:savedgames", 2).ok) << "signed in, Cloud Sync shows the saved games";
  driver.Call("CloudService", "CloseDisplay", nullptr);

  // Signing out is checked after the single frame that Press runs, with no wait for cloud_idle.
  Press(kLogin);
  EXPECT_FALSE(Cloud()["signedIn"].get<bool>()) << "pressed again it signs out";
  EXPECT_FALSE(Cloud()["useGooglePlay"].get<bool>());
  EXPECT_EQ(Setting()["switches"]["googlePlayImg"], kOff);
  EXPECT_EQ(Setting()["switches"]["cloudSyncImg"], kOff);
}

TEST_F(MenuCloud, ASignInThatFailsLeavesTheSwitchesOff) {
  StartMenu();
  Press(kSettings);
  driver.Call("CloudService", "SetFail", {{"ops", "signin"}});
  Press(kLogin);
  // The switches start off, so checking them before the answer came would pass even if a failed
  // sign-in turned them on.
  ASSERT_TRUE(driver.Until("cloud_idle", 10).ok);
  EXPECT_FALSE(Cloud()["signedIn"].get<bool>());
  EXPECT_TRUE(Setting()["IsLogin"].get<bool>()) << "the sign-in asked for never succeeded";
  EXPECT_EQ(Setting()["switches"]["googlePlayImg"], kOff);
  EXPECT_EQ(Setting()["switches"]["cloudSyncImg"], kOff);
}

TEST_F(MenuCloud, RankShowsTheLeaderboardToASignedInPlayerOnly) {
  StartMenu();
  Press(kRank);
  EXPECT_EQ(Cloud()["display"], "none") << "signed out, there is no leaderboard to show";
  Sync();
  Press(kRank);
  EXPECT_TRUE(driver.Until("cloud_display:leaderboard", 2).ok) << "the menu's Rank button shows the leaderboard";
}

}  // namespace
