// The pause panel played through the real level scene: pausing stops game time and continuing
// runs it again, the retry confirmation starts the level over from its map (also in the middle of
// a volley), the sound switch holds for the rest of the process without touching the stored
// setting, the menu confirmation leaves the scene, and a pause on an empty board records the win.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "HudFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/settings/SettingsStore.h"
#include "feedback/ControlSound.h"
#include "feedback/SoundSwitch.h"
#include "play/AchieveReports.h"
#include "play/BackDeviceGame.h"
#include "player/GameData.h"
#include "screens/SettingPause.h"

namespace {

class PausePanel : public HudFixture {
 protected:
  Json Balls() const { return Level()["ball"]; }
  static bool CuesMuted() {
    const ControlSound& cues = *ControlSound::instance;
    for (const auto* source : {&cues.soundButton, &cues.soundStart, &cues.soundBoom, &cues.soundWin})
      if (!(*source)->mute()) return false;
    return true;
  }
  void PauseRetryYes() {
    driver.Click(kPause);
    driver.Click(kRetry);
    driver.Click(kRetryYes);
  }
};

TEST_F(PausePanel, PauseStopsTheVolleyInItsTracksAndContinueRunsItOn) {
  StartCeiling(20);
  ShootUp();
  driver.Frames(20);
  ASSERT_GT(Level()["ballShooted"].get<int>(), 0);
  ASSERT_TRUE(Level()["shotBall"].get<bool>()) << "balls are still to leave";

  driver.Click(kPause);
  EXPECT_EQ(TimeScale(), 0.f);
  EXPECT_EQ(Status(), BackDeviceGame::kPause);
  const Json frozen = Level();
  const float t = Time();
  driver.Frames(60);
  EXPECT_EQ(Time(), t);
  EXPECT_EQ(Level()["ballShooted"], frozen["ballShooted"]) << "no ball leaves while paused";
  EXPECT_EQ(Level()["board"], frozen["board"]);

  driver.Click(kContinue);
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_EQ(Status(), 0);
  EXPECT_TRUE(Panels().empty());
  driver.Frames(30);
  EXPECT_GT(Time(), t);
  EXPECT_GT(Level()["ballShooted"].get<int>(), frozen["ballShooted"].get<int>());
}

TEST_F(PausePanel, RetryConfirmedStartsTheLevelOverFromItsMap) {
  StartCeiling(3);
  const Json fresh = Level();
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  ASSERT_GT(Level()["score"].get<int>(), 0);
  ASSERT_EQ(Level()["slMoveNext"], 1) << "the board stepped after the volley";

  PauseRetryYes();
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_EQ(Status(), 0);
  EXPECT_TRUE(Panels().empty()) << "the confirmation and the pause panel both close";
  ASSERT_TRUE(driver.Until("aiming", 1).ok);
  const Json again = Level();
  for (const char* key : {"keys", "values", "slMoveNext", "score", "levelBall", "posBallFirst", "board", "loaded"})
    EXPECT_EQ(again[key], fresh[key]) << key;

  TapTipAway();
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_GT(Level()["score"].get<int>(), 0) << "the level plays on after the restart";
}

TEST_F(PausePanel, RetryInTheMiddleOfAVolleyCallsNoBallBackOntoTheNewBoard) {
  StartCeiling(20);
  const Json fresh = Level();
  ShootUp();
  driver.Frames(40);
  ASSERT_GT(Balls()["active"].get<int>(), 0);
  PauseRetryYes();
  driver.Frames(3);
  EXPECT_EQ(Balls()["active"], 0);
  EXPECT_FALSE(Level()["shotBall"].get<bool>());
  ASSERT_TRUE(driver.Until("aiming", 1).ok);
  EXPECT_EQ(Level()["keys"], fresh["keys"]);
  TapTipAway();
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(Level()["slMoveNext"], 1);
}

TEST_F(PausePanel, TheSoundSwitchHoldsForTheProcessAndNeverTouchesTheStoredSetting) {
  StartCeiling();
  ASSERT_TRUE(SoundSwitch::sound);
  driver.Click(kPause);
  EXPECT_EQ(Hud()["labels"]["SettingPause"]["TextSound"], "Sound On");
  driver.Click(kSound);
  EXPECT_FALSE(Hud()["sound"].get<bool>());
  EXPECT_EQ(Hud()["labels"]["SettingPause"]["TextSound"], "Sound Off");
  EXPECT_TRUE(CuesMuted());
  EXPECT_FALSE(engine::SettingsStore::HasKey("playaudio"));

  // A new play scene applies the switch when its controller starts.
  driver.Click(kMenu);
  driver.Click(kMenuYes);
  ASSERT_TRUE(driver.Until("scene:Main", 1).ok);
  driver.Frames(1);
  driver.Call("Menu", "OnPlayButtonPressed", nullptr);
  ASSERT_TRUE(driver.Until("scene:Level", 1).ok);
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  EXPECT_FALSE(SoundSwitch::sound);
  EXPECT_TRUE(CuesMuted());
  driver.Click(kPause);
  EXPECT_EQ(Hud()["labels"]["SettingPause"]["TextSound"], "Sound Off") << "the panel shows the switch as it stands";
  driver.Click(kSound);
  EXPECT_TRUE(SoundSwitch::sound);
  EXPECT_FALSE(CuesMuted());
  EXPECT_TRUE(GameData::instance->IsPlayAudio());
  EXPECT_FALSE(engine::SettingsStore::HasKey("playaudio"));
}

TEST_F(PausePanel, MenuConfirmedLeavesForTheMenuAndTheLevelInProgressComesBack) {
  StartCeiling();
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  const Json stepped = Level();
  driver.Click(kPause);
  driver.Click(kMenu);
  driver.Click(kMenuYes);
  EXPECT_EQ(TimeScale(), 1.f) << "time runs again before the menu loads";
  ASSERT_TRUE(driver.Until("scene:Main", 1).ok);
  EXPECT_EQ(driver.State()["build_index"], 1);
  EXPECT_EQ(TimeScale(), 1.f);
  // The menu's play operation opens the level still being played, which resumes.
  driver.Frames(1);
  driver.Call("Menu", "OnPlayButtonPressed", nullptr);
  ASSERT_TRUE(driver.Until("scene:Level", 1).ok);
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  EXPECT_EQ(Status(), 0);
  // The saved board comes back where it stood: the same bricks at the same places, the same score.
  EXPECT_EQ(Level()["score"], stepped["score"]);
  const auto places = [](const Json& level) {
    std::vector<std::pair<float, float>> at;
    for (const Json& o : level["objects"]) at.emplace_back(o["pos"][0].get<float>(), o["pos"][1].get<float>());
    std::sort(at.begin(), at.end());
    return at;
  };
  const auto before = places(stepped), after = places(Level());
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_NEAR(after[i].first, before[i].first, 0.05f) << i;
    EXPECT_NEAR(after[i].second, before[i].second, 0.05f) << i;
  }
}

TEST_F(PausePanel, PauseOnAnEmptyBoardRecordsTheWinOnceAndStillShowsThePanel) {
  Board one(81);
  one.Set(0, 4, 1, 1);
  WriteLevels({one, Ceiling()});
  WriteBalls({1, 3});
  Start(1);
  ShootUp();
  // The moment the brick breaks, while the ball is still on its way back.
  for (int frame = 0; frame < 240 && !Level()["objects"].empty(); ++frame) driver.Frames(1);
  ASSERT_TRUE(Level()["objects"].empty());
  ASSERT_FALSE(Level()["turnEnded"].get<bool>());

  driver.Click(kPause);
  EXPECT_EQ(Panels(), std::vector<std::string>{"SettingPause"});
  EXPECT_EQ(Status(), BackDeviceGame::kPause);
  Json info = Player()["LevelInfo"];
  EXPECT_EQ(info["LevelUnlock"], 2);
  EXPECT_EQ(info["GameState"], 0);
  EXPECT_EQ(AchieveReports(AchieveType::UnlockLevel), 1);

  // The turn's own win then finds the next level unlocked already.
  driver.Click(kContinue);
  ASSERT_TRUE(driver.Until("result:win", 10).ok);
  EXPECT_EQ(Player()["LevelInfo"]["LevelUnlock"], 2);
  EXPECT_EQ(AchieveReports(AchieveType::UnlockLevel), 1);
}

}  // namespace
