// The settings and language dialogs played through the real level scene (opened inside the HUD as
// the menu opens them): a language choice is stored at once and moves the check mark and the
// dialog's own title, and closing the language dialog retitles the settings; the sound switch of
// the settings, the pause panel and the sound drawer agree with the stored setting as the game's
// rules have it (only the settings store it, and a new process starts from it); a cloud sign-in
// that is never answered leaves the cloud switches off; the rate row opens the rate prompt.
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/settings/SettingsStore.h"
#include "feedback/ControlSound.h"
#include "feedback/SoundSwitch.h"

namespace {

constexpr const char* kOn = "Sprites/open";
constexpr const char* kOff = "Sprites/close";

class Settings : public DialogFixture {
 protected:
  void OpenSettings() {
    Open({{"path", "Prefab/setting"}});
    ASSERT_FALSE(Setting().is_null());
  }
  Json Setting() const { return Dialog("UISetting"); }
  Json Language() const { return Dialog("UILanguage"); }
  static bool CuesMuted() { return ControlSound::instance->soundButton->mute(); }
};

struct LanguageCase {
  int id;
  const char* name;      // the language's own name on its button
  const char* language;  // "Language" in it
  const char* setting;   // "Setting" in it
};

TEST_F(Settings, ALanguageChoiceMovesTheCheckAndRetitlesTheDialogAtOnceAndTheSettingsOnClose) {
  const LanguageCase cases[] = {{1, "中文", "语言", "设置"},
                                {4, "Deutsch", "Sprache", "Einstellungen"},
                                {8, "Русский", "Язык", "Настройки"},
                                {0, "English", "Language", "Setting"}};
  StartCeiling();
  OpenSettings();
  EXPECT_EQ(Setting()["labels"]["title"], "Setting");
  EXPECT_EQ(Setting()["labels"]["languageName"], "English");
  Press("GameHud/Setting/Box/BtnLanguage");
  ASSERT_FALSE(Language().is_null());
  EXPECT_EQ(Language()["path"], "GameHud/Setting/Language") << "inside the settings";
  EXPECT_EQ(Language()["checked"], Json({0}));
  EXPECT_EQ(Language()["names"],
            Json({"English", "中文", "日本語", "한국어", "Deutsch", "Français", "Español", "Português", "Русский"}))
      << "a button per column of the translation table, each in its own language";

  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Press("GameHud/Setting/Language/Box/BtnLanguage" + std::to_string(c.id));
    EXPECT_EQ(Language()["checked"], Json({c.id}));
    EXPECT_EQ(Language()["title"], c.language) << "the dialog's title changes at once";
    EXPECT_EQ(engine::SettingsStore::GetInt("language", -1), c.id) << "stored at once";
  }
  // Closed on German, the settings behind it take the language.
  Press("GameHud/Setting/Language/Box/BtnLanguage4");
  EXPECT_EQ(Setting()["labels"]["title"], "Setting") << "not before the language dialog closes";
  Press("GameHud/Setting/Language/Box/ButtonClose");
  EXPECT_TRUE(Language().is_null());
  const Json labels = Setting()["labels"];
  EXPECT_EQ(labels["title"], "Einstellungen");
  EXPECT_EQ(labels["language"], "Sprache");
  EXPECT_EQ(labels["languageName"], "Deutsch");
  EXPECT_EQ(labels["sound"], "Ton");
  EXPECT_EQ(labels["googlelogin"], "Cloud-Anmeldung") << "our own cloud service, by its name";
  EXPECT_EQ(labels["version"], "version:" QZ_VERSION);
}

TEST_F(Settings, TheSettingsSoundButtonStoresTheSwitchAndTwoPressesRestoreIt) {
  StartCeiling();
  OpenSettings();
  EXPECT_EQ(Setting()["switches"]["soundImg"], kOn) << "on while never set";
  Press("GameHud/Setting/Box/BtnSound");
  EXPECT_EQ(Setting()["switches"]["soundImg"], kOff);
  EXPECT_EQ(engine::SettingsStore::GetInt("playaudio", -1), 0);
  EXPECT_FALSE(SoundSwitch::sound);
  EXPECT_TRUE(CuesMuted());
  Press("GameHud/Setting/Box/BtnSound");
  EXPECT_EQ(Setting()["switches"]["soundImg"], kOn);
  EXPECT_EQ(engine::SettingsStore::GetInt("playaudio", -1), 1);
  EXPECT_TRUE(SoundSwitch::sound);
  EXPECT_FALSE(CuesMuted());
}

TEST_F(Settings, ThePausePanelAndTheDrawerSwitchOnlyThisProcessAndANewOneStartsFromTheStoredSetting) {
  StartCeiling();
  // The pause panel and the drawer flip the sound of this process and leave the setting alone.
  driver.Click(kPause);
  driver.Click(kSound);
  EXPECT_FALSE(SoundSwitch::sound);
  driver.Click(kContinue);
  OpenSettings();
  EXPECT_EQ(Setting()["switches"]["soundImg"], kOn) << "the settings show the stored setting";
  EXPECT_FALSE(engine::SettingsStore::HasKey("playaudio"));
  // Stored off in the settings, the next process starts silent, its pause panel saying so.
  Press("GameHud/Setting/Box/BtnSound");
  Restart(1);
  EXPECT_FALSE(SoundSwitch::sound);
  EXPECT_TRUE(CuesMuted());
  driver.Click(kPause);
  EXPECT_EQ(Hud()["labels"]["SettingPause"]["TextSound"], "Sound Off");
  driver.Click(kSound);
  EXPECT_TRUE(SoundSwitch::sound);
  EXPECT_EQ(engine::SettingsStore::GetInt("playaudio", -1), 0) << "the pause panel stores nothing";
  driver.Click(kContinue);
  // The drawer beside the boosters (there from the first volley's end) is the same switch.
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  driver.Click("BtnSoundDrawer");
  driver.Click("GameHud/PanelSetting/Box/ButtonSound");
  EXPECT_FALSE(SoundSwitch::sound);
  EXPECT_TRUE(CuesMuted());
  EXPECT_EQ(engine::SettingsStore::GetInt("playaudio", -1), 0) << "nor does the drawer";
  OpenSettings();
  EXPECT_EQ(Setting()["switches"]["soundImg"], kOff);
}

TEST_F(Settings, ACloudSignInThatIsNeverAnsweredLeavesTheSwitchesOff) {
  StartCeiling();
  OpenSettings();
  EXPECT_EQ(Setting()["switches"]["cloudSyncImg"], kOff);
  EXPECT_EQ(Setting()["switches"]["googlePlayImg"], kOff);
  Press("GameHud/Setting/Box/BtnCloudLogin");
  EXPECT_TRUE(Setting()["IsLogin"].get<bool>()) << "a sign-in was asked for";
  // No account on this device: the service's account picker waits for the player.
  EXPECT_TRUE(driver.Until("cloud_display:accounts", 2).ok);
  EXPECT_EQ(Setting()["switches"]["googlePlayImg"], kOff) << "and never completes";
  EXPECT_EQ(Setting()["switches"]["cloudSyncImg"], kOff);
  EXPECT_FALSE(engine::SettingsStore::HasKey("usegoogleplay"));
  // A sign-in that succeeds (OnSignedIn calls this) turns both on, once.
  Call("Setting", "ChangeLoginState");
  EXPECT_EQ(Setting()["switches"]["googlePlayImg"], kOn);
  EXPECT_EQ(Setting()["switches"]["cloudSyncImg"], kOn);
  EXPECT_FALSE(Setting()["IsLogin"].get<bool>());
}

TEST_F(Settings, TheRateRowOpensTheRatePromptInsideTheSettingsAndTheBackKeyClosesTheTopDialog) {
  StartCeiling();
  OpenSettings();
  Press("GameHud/Setting/Box/BtnRate");
  const Json rate = Dialog("UIRate");
  ASSERT_FALSE(rate.is_null());
  EXPECT_EQ(rate["path"], "GameHud/Setting/Rate");
  EXPECT_EQ(rate["labels"]["GoBtnTxt"], "Rate Us");
  driver.Key("back");
  EXPECT_TRUE(Dialog("UIRate").is_null()) << "the back key closes the rate prompt first";
  EXPECT_FALSE(Setting().is_null());
  Press("GameHud/Setting/Box/BtnLanguage");
  driver.Key("back");
  EXPECT_TRUE(Language().is_null()) << "the language dialog opened last closes first";
  EXPECT_FALSE(Setting().is_null());
  driver.Key("back");
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(Status(), 0) << "and nothing under them was touched";
}

}  // namespace
