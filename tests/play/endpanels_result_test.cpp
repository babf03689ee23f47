// The result panel of level mode, played through the real level scene: a win keeps the level's
// best star count, reports a new record, pays the three-star award once, lights its stars one by
// one, adds them to the total and unlocks the next level; the panel leads to the next level, a
// retry or a reload of the scene, and pays coins for a rewarded ad.
#include <string>
#include <vector>

#include "EndPanelsFixture.h"
#include "play/BackDeviceGame.h"
#include "play/ControlEndgame.h"
#include "play/GameControll.h"

namespace {

// One win and what it must leave in the record. Both star lists hold level n at index n - 1, so a
// list of six entries in a case for level 7 means that level 7 has no result yet, and the win has
// to append one.
struct RecordCase {
  const char* name;
  int level;
  std::vector<int> starsBefore;  // the record's LevelStar
  int unlockBefore;
  bool rated;
  int stars;  // stars of the winning volley
  std::vector<int> starsAfter;
  int coinsAwarded;
  bool newRecord;  // the mission PlayGame is reported
  bool threeStarAward;
  // Needs a level divisible by three, three stars in this win and no rating so far; a new record
  // is not needed, as the second case on level 6 shows.
  bool ratePrompt;
  // Rises by one only when the newest open level is won: 7 becomes 8 after level 7, while a replay
  // of level 6 with 8 open leaves 8.
  int unlockAfter;
};

// GoogleTest finds this operator when it prints a parameter, so a failure shows the case's name
// instead of the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const RecordCase& c) { return os << c.name; }

// The cases separate conditions that are easily merged. Going from one star to two on level 7 is a
// new record but pays no coins, because the award needs the first three stars. Three stars again
// on level 6 pay nothing yet still prompt for a rating. The last two cases differ only in the
// rated flag, which alone removes the prompt.
const RecordCase kRecordCases[] = {
    {"FirstThreeStarsOfLevel7", 7, {3, 3, 3, 3, 3, 3}, 7, false, 3, {3, 3, 3, 3, 3, 3, 3}, 10, true, true, false, 8},
    {"ThreeStarsAgainOnLevel6", 6, {3, 3, 3, 3, 3, 3}, 8, false, 3, {3, 3, 3, 3, 3, 3}, 0, false, false, true, 8},
    {"Level7FromOneStarToTwo", 7, {3, 3, 3, 3, 3, 3, 1}, 8, false, 2, {3, 3, 3, 3, 3, 3, 2}, 0, true, false, false, 8},
    {"AWorseReplayKeepsTheBest",
     8,
     {3, 3, 3, 3, 3, 3, 3, 2},
     9,
     false,
     1,
     {3, 3, 3, 3, 3, 3, 3, 2},
     0,
     false,
     false,
     false,
     9},
    {"FirstThreeStarsOfLevel9",
     9,
     {3, 3, 3, 3, 3, 3, 3, 3},
     9,
     false,
     3,
     {3, 3, 3, 3, 3, 3, 3, 3, 3},
     10,
     true,
     true,
     true,
     10},
    {"FirstThreeStarsOfLevel9AfterRating",
     9,
     {3, 3, 3, 3, 3, 3, 3, 3},
     9,
     true,
     3,
     {3, 3, 3, 3, 3, 3, 3, 3, 3},
     10,
     true,
     true,
     false,
     10},
};

class ResultRecord : public EndPanelsFixture, public ::testing::WithParamInterface<RecordCase> {};

// The record is overwritten after the level has started and before the shot, so the win is judged
// against the case's values. The reference stays bound to the live record, and the checks after
// the win read the changes through it.
TEST_P(ResultRecord, AWinKeepsTheBestStarsAndPaysTheThreeStarAwardOnce) {
  const RecordCase c = GetParam();
  WriteStarLevels(9, c.level, c.stars);
  StartLevel(c.level);
  MsgPlayer& record = Record();
  record.LevelStar = c.starsBefore;
  record.LevelInfo->LevelUnlock = c.unlockBefore;
  record.Evaluate = c.rated;
  record.TotalStars = 20;  // too few for an interstitial
  record.Golds = 0;
  // Both counters are read before the shot and compared as differences, so whatever was counted
  // earlier does not matter.
  const int playGame = MissionDone(MissType::PlayGame);
  const int threeStars = Achieved(AchieveType::ThreeStarsPass);

  ShootUp();
  ASSERT_TRUE(driver.Until("result:win", 15).ok);
  // The moment the panel was first seen; the star timing below is measured from here.
  const float shown = Time();
  EXPECT_EQ(Level()["star"], c.stars) << "the board was made for this star count";
  EXPECT_EQ(record.LevelStar, c.starsAfter);
  EXPECT_EQ(record.Golds, c.coinsAwarded);
  EXPECT_EQ(MissionDone(MissType::PlayGame) - playGame, c.newRecord ? 1 : 0);
  EXPECT_EQ(Achieved(AchieveType::ThreeStarsPass) - threeStars, c.threeStarAward ? 1 : 0);
  // The total adds up wins, not best results: the worse replay of level 8 with one star gives 21,
  // although its best stays at 2.
  EXPECT_EQ(record.TotalStars, 20 + c.stars) << "every win adds its stars";
  EXPECT_EQ(record.LevelInfo->LevelUnlock, c.unlockAfter);
  EXPECT_EQ(record.LevelInfo->GameState, 0);

  // One snapshot serves all checks up to the unlit stars; the loop below fetches the panel afresh
  // because the stars change with time.
  const Json result = Result();
  EXPECT_EQ(result["isShowRate"], c.ratePrompt);
  EXPECT_EQ(result["rate"].is_null(), !c.ratePrompt);
  EXPECT_EQ(result["labels"]["TxtInfo"], "Win");
  EXPECT_EQ(result["labels"]["TxtResultStage"], "Stage - " + std::to_string(c.level));
  EXPECT_EQ(result["labels"]["TxtStarNumber"], std::to_string(20 + c.stars));
  EXPECT_EQ(result["buttons"], Json({{"ButNext", true}, {"ButReplay", false}, {"BtnAd", true}}));
  EXPECT_TRUE(result["animStatus"].get<bool>());
  EXPECT_EQ(BackDeviceGame::status, BackDeviceGame::kResult);
  EXPECT_TRUE(EventsInclude({"game_win", "game_win_level:" + std::to_string(c.level)}));

  // The stars light one every half second, as many as were earned.
  EXPECT_EQ(result["stars"], Json({false, false, false}));
  // Each wait is worked out from the current time, so rounding down to whole frames does not add
  // up. The first aims at 0.55 s after the panel, about 33 frames at 60 a second; the extra 0.05 s
  // is three frames of margin past the half second. All three steps run even for fewer stars: with
  // two earned, the third must still be dark after 1.5 s.
  for (int lit = 1; lit <= 3; ++lit) {
    driver.Frames(static_cast<int>((shown + 0.5f * lit + 0.05f - Time()) * 60));
    const Json stars = Result()["stars"];
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(stars[i], i < std::min(lit, c.stars)) << "after " << lit * 0.5f << " s, star " << i;
  }
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Wins, ResultRecord, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ResultButtons : public EndPanelsFixture {};

// One continuous session: win level 6, go on to level 7, lose it, retry it in place, lose again
// and reload the scene. Each step starts from the state the one before left.
TEST_F(ResultButtons, NextLevelRetryAndCloseStartTheRightGame) {
  // Level 6 is won with one shot; level 7 is lost after two.
  WriteSixWinsThenAWall();
  // One entry per level: the seventh gives level 7 its three balls, which tells it apart from the
  // one-ball levels before it.
  WriteBalls({1, 1, 1, 1, 1, 1, 3});
  StartLevel(6);
  ShootUp();
  ASSERT_TRUE(driver.Until("result:win", 15).ok);

  driver.Click("ButNext");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  Json level = Level();
  EXPECT_EQ(level["levelPlaying"], 7);
  EXPECT_EQ(level["levelBall"], 3);
  EXPECT_EQ(level["labels"]["TxtStage"], "Stage7");
  EXPECT_EQ(Ints(level["keys"]), Wall(6).keys);
  EXPECT_EQ(level["board"], Json::array({0.f, 0.f}));
  // A wait of zero leaves the result no time to appear, so this checks that the old panel is
  // already gone.
  EXPECT_FALSE(driver.Until("result", 0).ok);
  EXPECT_TRUE(EventsInclude({"game_play", "game_play_level:7"}));

  // A loss, declined: the retry starts the same level again in this scene.
  ASSERT_TRUE(PlayUntilPanel());
  driver.Click("PanelCanvas/PanelContinue/Box/ButtonClose");
  ASSERT_TRUE(driver.Until("result:lose", 1).ok);
  EXPECT_EQ(Result()["buttons"], Json({{"ButNext", false}, {"ButReplay", true}, {"BtnAd", false}}));
  EXPECT_FALSE(Result()["animStatus"].get<bool>());
  // Kept only to compare addresses, never dereferenced, since the reload below may replace the
  // controller.
  const GameControll* controller = GameControll::instane.get();
  driver.Click("ButReplay");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  level = Level();
  EXPECT_EQ(level["levelPlaying"], 7);
  // The lost game used up its volleys, so the ball count, steps, board position and objects must
  // all be back at their starting values.
  EXPECT_EQ(level["levelBall"], 3);
  EXPECT_EQ(level["slMoveNext"], 0);
  EXPECT_EQ(level["board"], Json::array({0.f, 0.f}));
  EXPECT_EQ(level["objects"].size(), 54u);
  EXPECT_EQ(GameControll::instane.get(), controller) << "a retry stays in the scene";

  // Close reloads the play scene, which starts the level again.
  driver.Call("GameControll", "SkipAds", nullptr);
  ASSERT_TRUE(driver.Until("result:lose", 1).ok);
  driver.Click("PanelCanvas/PanelEndgame/Box/ButtonClose");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  EXPECT_EQ(driver.State()["scene"], "Level");
  EXPECT_FALSE(GameControll::instane.get() == controller && controller) << "a new controller after the reload";
  EXPECT_EQ(Level()["levelPlaying"], 7);
  EXPECT_EQ(Level()["objects"].size(), 54u);
}

// The balance goes from 5 to 15 with the award for the win, then to 65 with the ad's 50 coins.
TEST_F(ResultButtons, TheAdButtonPaysFiftyCoinsOnceTheAdHasRun) {
  WriteStarLevels(6, 6, 3);
  StartLevel(6);
  Record().Golds = 5;
  const int ads = Achieved(AchieveType::RewardAdNum);
  ShootUp();
  ASSERT_TRUE(driver.Until("result:win", 15).ok);
  ASSERT_EQ(Golds(), 15) << "the three-star award";
  EXPECT_EQ(Result()["labels"]["BtnAdTxt"], "Rewards by Ads");
  driver.Click("BtnAd");
  EXPECT_FALSE(Result()["buttons"]["BtnAd"].get<bool>()) << "the button goes at once";
  // Stops at the first change of the balance and gives up after 120 frames, so an ad that never
  // pays fails the check below instead of hanging the test.
  for (int frame = 0; frame < 120 && Golds() == 15; ++frame) driver.Frames(1);
  EXPECT_EQ(Golds(), 65);
  EXPECT_TRUE(driver.Until("ad_closed", 0).ok);
  EXPECT_EQ(AdsShown("rewarded"), 1);
  EXPECT_EQ(Achieved(AchieveType::RewardAdNum) - ads, 1);
  EXPECT_EQ(MissionDone(MissType::SeeAd), 1);
}

TEST_F(ResultButtons, WithoutALoadedAdTheAdButtonStaysHidden) {
  WriteStarLevels(6, 6, 3);
  // The zero is what differs from the other wins here, where the ad button is shown.
  StartLevel(6, 0);
  ShootUp();
  ASSERT_TRUE(driver.Until("result:win", 15).ok);
  EXPECT_FALSE(Result()["buttons"]["BtnAd"].get<bool>());
  EXPECT_TRUE(Result()["buttons"]["ButNext"].get<bool>());
}

// Calls the recording step directly, without a shot. The first call appends three stars for level
// 7, and the second, with two, must not lower them. Coins, total stars and the mission stay
// untouched even though the first call sets a new best.
TEST_F(ResultButtons, AWinRecordedWithoutThePanelKeepsTheBestStarsAndPaysNothing) {
  WriteStarLevels(7, 7, 3);
  StartLevel(7);
  MsgPlayer& record = Record();
  record.LevelStar = {3, 3, 3, 3, 3, 3};
  record.TotalStars = 20;
  record.Golds = 0;
  const int playGame = MissionDone(MissType::PlayGame);
  for (int stars : {3, 2}) {
    GameControll::instane->star = stars;
    ControlEndgame::SetEndGame();
    EXPECT_EQ(record.LevelStar, std::vector<int>({3, 3, 3, 3, 3, 3, 3})) << stars << " stars";
  }
  EXPECT_EQ(record.Golds, 0);
  EXPECT_EQ(record.TotalStars, 20);
  EXPECT_EQ(MissionDone(MissType::PlayGame), playGame);
  EXPECT_EQ(Achieved(AchieveType::ThreeStarsPass), 0);
  // The pair is expected twice: a win is logged on each call, whether or not it improves the
  // record.
  EXPECT_TRUE(EventsInclude({"game_win", "game_win_level:7", "game_win", "game_win_level:7"}));
  EXPECT_FALSE(driver.Until("result", 0).ok);
}

}  // namespace
