// The main menu played through the real start-up: its counters and captions, the back key with
// the exit confirmation, the daily award once a day, the red point and the award button's tab,
// the dialogs opened by their resources inside the menu, and the ways into play and back.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CaptionContrast.h"
#include "MenuFixture.h"
#include "config/AchieveType.h"
#include "config/Configure.h"
#include "config/MissType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "feedback/ControlSound.h"
#include "platform/Browser.h"
#include "play/GameControll.h"
#include "player/AwardState.h"
#include "player/GameData.h"
#include "screens/BackDeviceStart.h"
#include "screens/MainScript.h"

namespace {

// Data() looks up the record's singleton on each call, so after RestartMenu it gives the record of
// the new run; it needs a started menu. Exit() is a copy taken at the call, so it has to be read
// again after each key or click.
class MainMenu : public MenuFixture {
 protected:
  static GameData& Data() { return *GameData::instance; }
  static bool ButtonSoundPlaying() { return ControlSound::instance->soundButton->isPlaying(); }
  Json Exit() const { return Menu()["exit"]; }
  /// Three levels of the test's own; the menu's play opens one of them.
  void WriteThreeLevels() {
    // The three levels share one board and differ in their balls, 3, 4 and 5, so the ball count in
    // play tells which level was opened.
    Board b = Ceiling();
    b.Set(2, 4, 1, 1);
    WriteLevels({b, b, b});
    WriteBalls({3, 4, 5});
  }
};

// The menu's play, endless and progress buttons and the daily award over them.
TEST_F(MainMenu, EveryButtonCaptionReadsOnItsFace) {
  // The daily award is left open on purpose: closing it first would take its buttons out of the
  // check.
  StartMenu();
  ExpectEveryButtonCaptionReads();
}

TEST_F(MainMenu, CountersAndCaptionsComeFromTheRecordInThePlayersLanguage) {
  StartMenu();
  // This is a snapshot: nothing done to the record later shows in it, so it is read again after
  // the refresh.
  Json labels = Menu()["labels"];
  EXPECT_EQ(labels["GoldTxt"], std::to_string(Data().GetGolds()));
  EXPECT_EQ(labels["StarTxt"], "0");
  EXPECT_EQ(labels["AddBallsTxt"], "00:00");
  EXPECT_EQ(labels["AimAssistTxt"], "0");
  EXPECT_EQ(Menu()["pictures"]["AimAssistImg"], "Sprites/AimAssistDef");
  EXPECT_EQ(Menu()["pictures"]["AddBallsImg"], "Sprites/Multiple20_big");
  const struct {
    const char* field;
    const char* english;
    const char* german;
  } captions[] = {{"BtnShop", "Shop", "Shop"},
                  {"BtnTheme", "Theme", "Designs"},
                  {"BtnChallenge", "Challenge", "Herausforderung"},
                  {"BtnBattle", "Battle", "Kampf"},
                  {"BtnHundred", "Hundred ball", "100 Bälle"},
                  {"BtnReceive", "Receive", "Abholen"},
                  {"BtnMoreGame", "More games", "Mehr Spiele"},
                  {"TxtStage", "Stage 1", "Level 1"}};
  for (const auto& c : captions) EXPECT_EQ(labels[c.field], c.english) << c.field;

  // Coins won elsewhere show at the next refresh; a new language at the next Init.
  Data().AddGolds(25, nullptr, nullptr, nullptr);
  // Going from 0 to 3 changes two things on the menu, the number and the picture, which turns from
  // AimAssistDef to AimAssistSilver.
  Data().AddAimAssist(3);
  Configure::instance->SetLanguage(4);
  driver.Call("Menu", "Init", nullptr);
  driver.Call("Menu", "RefreshNum", nullptr);
  labels = Menu()["labels"];
  EXPECT_EQ(labels["GoldTxt"], std::to_string(Data().GetGolds()));
  EXPECT_EQ(labels["AimAssistTxt"], "3");
  EXPECT_EQ(Menu()["pictures"]["AimAssistImg"], "Sprites/AimAssistSilver");
  for (const auto& c : captions) EXPECT_EQ(labels[c.field], c.german) << c.field;
}

TEST_F(MainMenu, BackShowsTheExitConfirmationAndBackAgainHidesItWithTheButtonSound) {
  StartMenu();
  EXPECT_EQ(Exit()["status"], 0);
  driver.Key("back");
  EXPECT_TRUE(Exit()["open"].get<bool>());
  EXPECT_EQ(Exit()["status"], 1);
  EXPECT_EQ(Exit()["labels"]["Title"], "Do you want to exit?");
  // Silence after the first press also makes sure that the sound heard after the second press
  // comes from the hiding.
  EXPECT_FALSE(ButtonSoundPlaying()) << "showing it makes no click";
  driver.Key("back");
  EXPECT_FALSE(Exit()["open"].get<bool>());
  EXPECT_EQ(Exit()["status"], 0);
  EXPECT_TRUE(ButtonSoundPlaying());
  EXPECT_FALSE(engine::Engine::QuitRequested());
}

TEST_F(MainMenu, BackClosesTheDialogOnTopBeforeItAsksToExit) {
  const struct {
    const char* opener;
    const char* path;
  } dialogs[] = {{"PlayBtnClick", "Prefab/levelselect"}, {"MissionBtnClick", "Prefab/mission"}};
  StartMenu();
  // The daily award would otherwise stand in the dialog list, which is compared as a whole below,
  // and would take a back press of its own.
  CloseDayAward();
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.path);
    driver.Call("Menu", d.opener, nullptr);
    driver.Frames(1);
    ASSERT_EQ(Dialogs(), std::vector<std::string>{d.path});
    driver.Key("back");
    driver.Frames(1);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{}) << "closed as its close button does";
    EXPECT_FALSE(Exit()["open"].get<bool>());
    EXPECT_EQ(Exit()["status"], 0);
    EXPECT_TRUE(ButtonSoundPlaying());
  }
  driver.Key("back");
  // The same key now has the other effect: both dialogs are gone, so the press reaches the menu's
  // own question.
  EXPECT_TRUE(Exit()["open"].get<bool>()) << "with no dialog left, back asks to exit";
  EXPECT_EQ(Scene(), "Main");
}

TEST_F(MainMenu, NoLeavesTheBackKeyReadyToAskAgain) {
  StartMenu();
  driver.Key("back");
  driver.Click(kExitNo);
  EXPECT_EQ(Exit()["status"], 0);
  EXPECT_FALSE(Exit()["open"].get<bool>());
  // The frames in between make the state left by No outlast the click before the key is pressed
  // again.
  driver.Frames(2);
  driver.Key("back");
  EXPECT_TRUE(Exit()["open"].get<bool>()) << "the next press asks again";
  EXPECT_EQ(Scene(), "Main");
}

TEST_F(MainMenu, YesWritesTheRecordAndEndsTheGame) {
  StartMenu();
  Data().AddGolds(40, nullptr, nullptr, nullptr);
  const int golds = Data().GetGolds();
  // An earlier save may have left this file. With it removed, finding it after Yes shows that the
  // exit itself wrote the record.
  std::filesystem::remove(dataDir() / "playerdata");
  driver.Key("back");
  driver.Click(kExitYes);
  EXPECT_TRUE(engine::Engine::QuitRequested());
  EXPECT_TRUE(ButtonSoundPlaying());
  ASSERT_TRUE(std::filesystem::exists(dataDir() / "playerdata")) << "the record is on disk before the end";
  // The new run has only the file to take the coins from, so an equal count shows that the 40
  // added coins were in it.
  RestartMenu(kClock);
  EXPECT_EQ(Data().GetGolds(), golds);
}

TEST_F(MainMenu, TheDailyAwardOpensOnceADayAndNotAgainWhenTheMenuIsEnteredAgain) {
  WriteThreeLevels();
  StartMenu("2025-06-01 10:00:00");
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"Prefab/dayaward"}) << "a new player's first day";
  engine::GameObject* dialog = engine::GameObject::Find("Menu/UIDayAward");
  ASSERT_NE(dialog, nullptr) << "placed inside the menu";
  // A dialog that kept its world size and place when put under the scaled canvas would show
  // another scale or an offset here.
  EXPECT_EQ(dialog->transform().localScale().x, 1.f);
  EXPECT_EQ(dialog->transform().localPosition().x, 0.f);

  // Back from a level the same day, in the same process: not again.
  PlayLevel(1);
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  driver.Click("HudCanvas/BtnPause");
  driver.Click("GameHud/SettingPause/Box/ButtonMenu");
  driver.Click("GameHud/BackToMenu/Box/ButtonYes");
  ASSERT_TRUE(driver.Until("scene:Main", 1).ok);
  driver.Frames(1);
  EXPECT_EQ(Dialogs(), std::vector<std::string>{});

  // Claimed today: a new process the same day does not open it; the next day it opens again.
  Data().AddDayAward(1, nullptr, nullptr, nullptr);
  // The day counts, not the hours passed: 18:00 on the same date opens nothing, while 09:00 on the
  // next date does, though that is only 23 hours after the first start at 10:00.
  RestartMenu("2025-06-01 18:00:00");
  EXPECT_EQ(Dialogs(), std::vector<std::string>{});
  RestartMenu("2025-06-02 09:00:00");
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"Prefab/dayaward"});
}

TEST_F(MainMenu, TheRedPointAndTheAwardButtonsTabFollowTheAwardsWaitingToBeClaimed) {
  StartMenu();
  EXPECT_FALSE(Menu()["redPoint"].get<bool>());
  EXPECT_EQ(Menu()["missionTabId"], 1);

  // The cases build on each other and must keep their order. An achievement alone gives tab 2, a
  // mission waiting beside it takes the tab to 1, and claiming that mission gives 2 again, with
  // the point still red for the achievement.
  const struct {
    const char* awards;
    void (*make)(GameData&);
    bool red;
    int tab;
  } cases[] = {
      {"an achievement tier", [](GameData& d) { d.AchieveComplete(AchieveType::ClassicNum, 1); }, true, 2},
      {"and a mission", [](GameData& d) { d.MissionComplete(MissType::SeeAd, 1); }, true, 1},
      {"the mission claimed", [](GameData& d) { d.MissionAward(Configure::missionCfg.at(2), nullptr, nullptr); }, true,
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.awards);
    c.make(Data());
    driver.Frames(30);  // the menu looks every 30 frames
    EXPECT_EQ(Menu()["redPoint"].get<bool>(), c.red);
    EXPECT_EQ(Menu()["missionTabId"], c.tab);
  }
}

TEST_F(MainMenu, TheRedPointIsLookedAtEvery30FramesWhicheverFramesTheFixedStepsFallOn) {
  StartMenu();
  CloseDayAward();
  const int id = Configure::missionCfg.begin()->first;
  // Each round adds its own number of frames without game time, so the shifts add up: 0, 1, 3, 6,
  // 10 and 15 frames in all by the sixth round.
  for (int shift = 0; shift < 6; ++shift) {
    SCOPED_TRACE(shift);
    // Frames without game time move the fixed steps onto other frames, as a paused level does.
    engine::Time::SetTimeScale(0);
    driver.Frames(shift);
    engine::Time::SetTimeScale(1);
    // Complete must turn the point on and InProgress must turn it off again, each within 30
    // frames. Ending on InProgress leaves the next round an unlit point to start from.
    for (const int award : {AwardState::Complete, AwardState::InProgress}) {
      MsgState state;
      state.Award = award;
      // The state is written straight into the record, so the same mission can go back from
      // Complete to InProgress in every round.
      Data().playerData->Missions.Set(id, state);
      driver.Frames(30);
      EXPECT_EQ(Menu()["redPoint"].get<bool>(), award == AwardState::Complete);
    }
  }
}

TEST_F(MainMenu, EachOpenerOpensItsDialogInsideTheMenuOnItsTabOrItemWithTheMenusCounters) {
  const struct {
    const char* op;
    const char* path;
    const char* dialog;  // the class the driver names in "dialog_stack", or null for another kind
    int tab;             // the shop's tab
    const char* item;    // the item dialog's item
  } openers[] = {{"AwardBtnClick", "Prefab/mission", nullptr, 0, nullptr},
                 {"MissionBtnClick", "Prefab/mission", nullptr, 0, nullptr},
                 {"AchievementBtnClick", "Prefab/mission", nullptr, 0, nullptr},
                 {"ShopBtnClick", "Prefab/shop", "UIShop", 0, nullptr},
                 {"ThemeBtnClick", "Prefab/shop", "UIShop", 1, nullptr},
                 {"AddBallsBtnClick", "Prefab/buyitem", "UIBuyItem", 0, "AddBalls"},
                 {"AimAssistBtnClick", "Prefab/buyitem", "UIBuyItem", 0, "AimAssistGold"},
                 {"SettingBtnClick", "Prefab/setting", "UISetting", 0, nullptr},
                 {"RateBtnClick", "Prefab/rate", "UIRate", 0, nullptr}};
  StartMenu("2025-06-01 10:00:00");
  problems.clear();
  // No dialog is closed in this test, so the expected list starts with those already open and
  // grows by one path per opener. Comparing the whole list also shows that no opener closes or
  // replaces an earlier dialog.
  std::vector<std::string> expected = Dialogs();
  for (const auto& o : openers) {
    SCOPED_TRACE(o.op);
    driver.Call("Menu", o.op, nullptr);
    driver.Frames(1);
    expected.push_back(o.path);
    EXPECT_EQ(Dialogs(), expected);
    if (!o.dialog) continue;
    // The stack is kept in a local because top refers into it; the state it comes from is a
    // temporary.
    const Json stack = driver.State()["dialog_stack"];
    ASSERT_FALSE(stack.empty());
    const Json& top = stack.back();
    EXPECT_EQ(top["dialog"], o.dialog);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the path starts with "Menu/".
    EXPECT_EQ(top["path"].get<std::string>().rfind("Menu/", 0), 0u) << "placed inside the menu";
    // One side is made a std::string so that the texts are compared; two char pointers would
    // compare by address.
    if (o.dialog == std::string("UIShop")) EXPECT_EQ(top["tab"], o.tab);
    if (o.item) EXPECT_EQ(top["item"], o.item);
    // Not every dialog reports counters, and a const Json must not be indexed with a key it lacks,
    // so the key is looked for first.
    if (top.contains("counters"))
      EXPECT_EQ(top["counters"]["gold"], Menu()["labels"]["GoldTxt"]) << "the menu's coins";
  }
  // The message is evaluated only when the expectation fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(Scene(), "Main");
}

TEST_F(MainMenu, TheMissionOpenersOpenTheirTabsAndClosingShowsTheMenusNumbersAfresh) {
  StartMenu();
  CloseDayAward();
  // An achievement waits to be claimed, so the award button opens the achievements.
  Data().AchieveComplete(AchieveType::ClassicNum, 1);
  driver.Frames(30);
  // AwardBtnClick follows this tab, while the other two openers have fixed ones. With 2 here, its
  // row in the table expects 2 as well.
  ASSERT_EQ(Menu()["missionTabId"], 2);
  const struct {
    const char* opener;
    int tab;
  } openers[] = {{"AwardBtnClick", 2}, {"MissionBtnClick", 1}, {"AchievementBtnClick", 2}};
  for (const auto& o : openers) {
    SCOPED_TRACE(o.opener);
    driver.Call("Menu", o.opener, nullptr);
    driver.Frames(1);
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"Prefab/mission"});
    const Json mission = driver.State()["dialogs"]["mission"];
    EXPECT_EQ(mission["tabid"], o.tab);
    EXPECT_EQ(mission["tab"], o.tab);
    EXPECT_EQ(mission["counters"]["gold"], Menu()["labels"]["GoldTxt"]) << "a copy of the menu's counter";
    EXPECT_EQ(mission["counters"]["star"], Menu()["labels"]["StarTxt"]);
    // Each round closes its dialog, so the next one can again expect a list with a single entry.
    driver.Call("UIMission", "CloseBtnClick", nullptr);
    driver.Frames(1);
  }

  driver.Call("Menu", "AchievementBtnClick", nullptr);
  driver.Frames(1);
  // The count before the claim is what the menu's label must still show while the dialog is open;
  // only the close brings it up to date.
  const int before = Data().GetGolds();
  driver.Call("UIMission", "ClaimAchievement", {{"type", static_cast<int>(AchieveType::ClassicNum)}});
  ASSERT_GT(Data().GetGolds(), before);
  EXPECT_EQ(Menu()["labels"]["GoldTxt"], std::to_string(before)) << "the menu's own count waits";
  driver.Call("UIMission", "CloseBtnClick", nullptr);
  driver.Frames(1);
  EXPECT_EQ(Menu()["labels"]["GoldTxt"], std::to_string(Data().GetGolds()));
  driver.Frames(30);
  EXPECT_FALSE(Menu()["redPoint"].get<bool>()) << "nothing left to claim";
}

TEST_F(MainMenu, RankOpensNoPageAndMoreGamesOpensTheMakersPage) {
  StartMenu();
  // Pages are counted from here, so any opened earlier do not matter. The assert on the new count
  // also makes sure that back() has an entry to read.
  const size_t opened = platform::Browser::Opened().size();
  driver.Click("Menu/Dock/BtnRank");
  EXPECT_EQ(platform::Browser::Opened().size(), opened);
  driver.Click("Menu/Dock/BtnMoreGame");
  ASSERT_EQ(platform::Browser::Opened().size(), opened + 1);
  EXPECT_FALSE(platform::Browser::Opened().back().empty());
  EXPECT_EQ(Scene(), "Main");
}

TEST_F(MainMenu, PlayOpensTheLevelSelectOnTheRecordsLevelAndItsTapGoesThroughTheLoadingScene) {
  WriteThreeLevels();
  StartMenu();
  // Level 3 is both the newest open level and the last one written, so the tap on 4 goes past the
  // end of the levels.
  Data().playerData->LevelInfo->LevelUnlock = 3;
  Data().SavePlayerData();
  driver.Call("Menu", "RefreshNum", nullptr);
  EXPECT_EQ(Menu()["labels"]["TxtStage"], "Stage 3");
  // A level chosen before (a replay of level 2) does not stick: the tap chooses.
  GameControll::levelPlaying = 2;
  driver.Click(kPlay);
  driver.Frames(1);
  EXPECT_EQ(driver.State()["level_select"]["levelUnlock"], 3);
  EXPECT_FALSE(driver.Call("LevelSelect", "TapLevel", {{"level", 4}}).get<bool>()) << "only three levels";
  ASSERT_TRUE(driver.Call("LevelSelect", "TapLevel", {{"level", 3}}).get<bool>());
  ASSERT_TRUE(driver.Until("scene:MainScene", 0.1f).ok);
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  EXPECT_EQ(Scene(), "Level");
  EXPECT_EQ(Level()["levelPlaying"], 3);
  // 5 is the third entry of the ball list, so level 3's own data was loaded and not that of level
  // 2, chosen before.
  EXPECT_EQ(Level()["levelBall"], 5);
}

TEST_F(MainMenu, PlayOpensTheLevelSelectInsideTheMenu) {
  StartMenu();
  driver.Click(kPlay);
  driver.Frames(2);
  EXPECT_EQ(Scene(), "Main");
  // Only the last entry is checked, because the daily award has not been closed and may lie
  // beneath.
  EXPECT_EQ(Dialogs().back(), "Prefab/levelselect");
  EXPECT_NE(engine::GameObject::Find("Menu/LevelSelect"), nullptr);
}

TEST_F(MainMenu, PauseMenuYesLandsOnTheMenuWithTimeRunningAndEndlessStartsFromIt) {
  WriteThreeLevels();
  // The endless scene started at the end needs this config among the test's own assets. copy_file
  // without options fails if the target already exists, so the copy is made once, before the
  // start-up.
  std::filesystem::copy_file(std::filesystem::path(QZ_ASSETS_DIR) / "Config" / "endless.txt",
                             assets() / "Config" / "endless.txt");
  StartMenu();
  PlayLevel(1);
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  driver.Click("HudCanvas/BtnPause");
  // Time has to stand still here, or finding it at 1 on the menu would not show that leaving the
  // level set it running again.
  ASSERT_EQ(driver.State()["time_scale"], 0.f);
  driver.Click("GameHud/SettingPause/Box/ButtonMenu");
  driver.Click("GameHud/BackToMenu/Box/ButtonYes");
  ASSERT_TRUE(driver.Until("scene:Main", 1).ok);
  EXPECT_EQ(driver.State()["time_scale"], 1.f);
  EXPECT_EQ(driver.State()["build_index"], 1);
  driver.Frames(1);
  EXPECT_FALSE(Menu().is_null());

  driver.Click(kEndless);
  ASSERT_TRUE(driver.Until("scene:Endless", 1).ok);
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  EXPECT_EQ(driver.State()["endless"]["curFloor"], 1);
}

}  // namespace
