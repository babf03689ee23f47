// The result panel in endless mode, played through the real endless scene: it shows the game's
// score and the best score, counts a finished endless game, sends no level events, and its retry
// starts a new game in the scene while its close loads the scene again.
#include <filesystem>
#include <fstream>
#include <string>

#include "AchieveReports.h"
#include "EndlessFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "feedback/ControlSound.h"
#include "play/BackDeviceGame.h"
#include "play/GameEndless.h"
#include "player/GameData.h"

namespace {

class EndlessResult : public EndlessFixture {
 protected:
  Json Result() const { return driver.State()["end_panels"]["result"]; }
  // Looks through the event log that lies beside the save file. The quotes around the name demand
  // a whole match, so "game_lose" is not found in "game_lose_level:1". A log that does not exist
  // yet counts as nothing sent.
  static bool Sent(const std::string& event) {
    std::ifstream file(std::filesystem::path(GameData::SavePath()).parent_path() / "analytics.jsonl");
    std::string line;
    while (std::getline(file, line))
      if (line.find("\"" + event + "\"") != std::string::npos) return true;
    return false;
  }
};

TEST_F(EndlessResult, ThePanelShowsTheScoreAndTheBestAndTheRetryStartsANewGame) {
  Start();
  // Two volleys for a score, then the continue declined from the driver.
  for (int volley = 0; volley < 2; ++volley) {
    // The two volleys aim at x = -0.2 and then x = 0.2.
    Shoot({0.4f * volley - 0.2f, 0});
    ASSERT_TRUE(UntilTurnOver());
  }
  const int score = Endless()["score"];
  ASSERT_GT(score, 0);
  // A best 500 above the score keeps the two labels apart, so a panel that showed the same number
  // twice would fail.
  GameData::instance->playerData->EndlessMaxScore = score + 500;
  // Read before the game over, so that the later difference counts only what this one game
  // reports.
  const int finished = AchieveReports(AchieveType::ClassicNum);
  // Sets a known state before the panel opens; the check further down would otherwise not tell an
  // untouched status from one that the panel had set.
  BackDeviceGame::status = BackDeviceGame::kPlaying;

  // Declining the continue must open the result within the call, since the wait that follows is
  // given 0 seconds.
  driver.Call("GameEndless", "SkipAds", nullptr);
  ASSERT_TRUE(driver.Until("result", 0).ok);
  const Json result = Result();
  EXPECT_EQ(result["labels"]["TxtInfo"], "Game Over");
  EXPECT_EQ(result["labels"]["TxtResultScore"], std::to_string(score));
  EXPECT_EQ(result["labels"]["TxtResultBest"], std::to_string(score + 500));
  // The whole map is compared, so an additional entry fails as well as a wrong one. Replay is the
  // one button of the three that shows.
  EXPECT_EQ(result["buttons"], Json({{"ButNext", false}, {"ButReplay", true}, {"BtnAd", false}}));
  EXPECT_FALSE(result["animStatus"].get<bool>());
  EXPECT_TRUE(driver.Until("object:GroupScore", 0).ok);
  EXPECT_EQ(driver.State()["end_panels"]["playGameNum"], 1);
  EXPECT_EQ(BackDeviceGame::status, BackDeviceGame::kPlaying) << "the endless panel leaves the back key's state";
  EXPECT_FALSE(Sent("game_lose") || Sent("game_win")) << "no level events in endless mode";
  EXPECT_EQ(AchieveReports(AchieveType::ClassicNum) - finished, 1) << "an endless game finished";

  // The retry must reset the run's progress: back to floor 1, no score and a single ball.
  driver.Click("ButReplay");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  EXPECT_FALSE(driver.Until("result", 0).ok);
  EXPECT_EQ(Endless()["curFloor"], 1);
  EXPECT_EQ(Endless()["score"], 0);
  EXPECT_EQ(Endless()["levelBall"], 1);
}

// The score is known only after the volley has been played, so two cases give their best as a
// negative code that the test resolves later.
struct BestCase {
  const char* name;
  int bestBefore;  // the best score before this game; -1 just under this game's score, -2 equal to it
  bool newBest;
};

class EndlessNewBest : public EndlessResult, public ::testing::WithParamInterface<BestCase> {};

TEST_P(EndlessNewBest, OnlyAGameThatBeatsTheBestGetsTheBannerAndTheWinSound) {
  const BestCase c = GetParam();
  Start();
  Shoot({0.2f, 0});
  ASSERT_TRUE(UntilTurnOver());
  const int score = Endless()["score"];
  ASSERT_GT(score, 0);
  // Set after the volley and before the result opens, because the codes need the final score. With
  // a score of 40, -1 becomes 39 and earns the banner, while -2 becomes 40 and does not, since
  // equalling the best is not beating it.
  GameEndless::instane->bestBeforeGame = c.bestBefore == -1 ? score - 1 : c.bestBefore == -2 ? score : c.bestBefore;

  driver.Call("GameEndless", "SkipAds", nullptr);
  ASSERT_TRUE(driver.Until("result", 0).ok);
  EXPECT_EQ(Result()["labels"]["TxtInfo"], "Game Over") << "an endless game is never won";
  EXPECT_EQ(driver.Until("object:NewBest", 0).ok, c.newBest);
  const ControlSound& cues = *ControlSound::instance;
  // The two sounds exclude each other: a new best plays the win sound alone, any other result the
  // fail sound alone.
  EXPECT_EQ(cues.soundWin->isPlaying(), c.newBest);
  EXPECT_EQ(cues.soundEndGameFail->isPlaying(), !c.newBest);
}

INSTANTIATE_TEST_SUITE_P(Bests, EndlessNewBest,
                         ::testing::Values(BestCase{"FirstGame", 0, true}, BestCase{"JustBeaten", -1, true},
                                           BestCase{"Equalled", -2, false}, BestCase{"FarAbove", 1000000, false}),
                         [](const ::testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

TEST_F(EndlessResult, ABestSetByTheLosingVolleyIsStoredWhenTheResultShows) {
  // The losing volley scores after the last save of the board; the game over must keep it.
  Start();
  Shoot({0.2f, 0});
  ASSERT_TRUE(UntilTurnOver());
  // Raises the best in the controller alone, which is the state a scoring last volley leaves
  // behind when no save has followed it.
  const int best = GameEndless::instane->endlessMaxScore + 40;
  GameEndless::instane->endlessMaxScore = best;
  // Without this gap the later checks would pass even if the game over stored nothing.
  ASSERT_LT(GameData::instance->playerData->EndlessMaxScore, best);

  driver.Call("GameEndless", "SkipAds", nullptr);
  ASSERT_TRUE(driver.Until("result", 0).ok);
  EXPECT_EQ(Result()["labels"]["TxtResultBest"], std::to_string(best));
  EXPECT_EQ(GameData::instance->playerData->EndlessMaxScore, best);
  // After the restart the value can no longer come from the old controller's memory.
  Restart();
  EXPECT_EQ(Endless()["endlessMaxScore"], best) << "the save file holds it";
}

TEST_F(EndlessResult, ThePaidContinueClearsTheEndlessBoardsLowestRowsAndSendsNoLevelEvent) {
  Start();
  // A few volleys for a few rows, then the offer as the loss trigger opens it.
  for (int volley = 0; volley < 3; ++volley) {
    Shoot({0.3f * volley - 0.3f, 0});
    ASSERT_TRUE(UntilTurnOver());
  }
  // The count before the continue is the reference for the check at the end, and it must not be 0
  // or nothing could be cleared.
  const int bricks = static_cast<int>(Endless()["objects"].size());
  ASSERT_GT(bricks, 0);
  // The price is 100, so 130 coins are enough and leave 30.
  GameData::instance->playerData->Golds = 130;
  // Activating the panel directly spares the test from playing until a brick reaches the bottom
  // line.
  GameEndless::instane->panelContinue->SetActive(true);
  ASSERT_TRUE(driver.Until("continue_offer", 0).ok);
  EXPECT_EQ(BackDeviceGame::status, BackDeviceGame::kContinue);
  driver.Click("ButtonContinue");
  EXPECT_EQ(GameData::instance->playerData->Golds, 30);
  EXPECT_FALSE(driver.Until("continue_offer", 0).ok);
  // 90 frames are 1.5 s at 60 frames a second, long enough for the three rows, which go about 0.3
  // s apart.
  driver.Frames(90);
  // The rows' contents are drawn at random, so the test asks for fewer objects and not for an
  // exact number.
  EXPECT_LT(static_cast<int>(Endless()["objects"].size()), bricks) << "the lowest rows are gone";
  EXPECT_FALSE(Sent("game_out_of_move")) << "running out of moves in endless mode sends nothing";
}

TEST_F(EndlessResult, CloseLoadsTheEndlessSceneAgain) {
  Start();
  // Kept for comparing addresses only. The scene load replaces the controller, so this pointer
  // must not be dereferenced after the close.
  const GameEndless* controller = GameEndless::instane.get();
  driver.Call("GameEndless", "SkipAds", nullptr);
  ASSERT_TRUE(driver.Until("result", 0).ok);
  driver.Click("PanelCanvas/PanelEndgame/Box/ButtonClose");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  EXPECT_EQ(driver.State()["build_index"], 3);
  // A different controller object shows that the scene was loaded again and not merely reset in
  // place.
  EXPECT_NE(GameEndless::instane.get(), controller);
  EXPECT_FALSE(driver.Until("result", 0).ok);
}

}  // namespace
