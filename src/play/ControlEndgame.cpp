#include "play/ControlEndgame.h"

#include <string>
#include <vector>

#include "config/AchieveType.h"
#include "config/Configure.h"
#include "config/MissType.h"
#include "data/LevelBests.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "feedback/GameManager.h"
#include "play/BackDeviceGame.h"
#include "play/EffectStar.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/ObjectPoolerManager.h"
#include "player/GameData.h"
#include "player/ScreenBasics.h"
#include "services/GooglePlayGame.h"
#include "services/UmengManger.h"
#include "services/admob.h"

using screen_basics::Data;
using screen_basics::SetText;
using screen_basics::Tr;

bool ControlEndgame::win = false;

namespace {

// Total stars from which every result panel shows an interstitial, and from which every second one does.
constexpr int kInterstitialAlways = 150;
constexpr int kInterstitialEverySecond = 30;
// Build indexes of the two play scenes.
constexpr int kLevelScene = 2;
constexpr int kEndlessScene = 3;
// A lit star lands from this size, so it seems to fly in.
constexpr float kStarLanding = 1.8f;
constexpr float kStarLandingSeconds = 0.35f;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void PlayClick() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
}

}  // namespace

// ---- Showing the result ----

void ControlEndgame::OnEnable() {
  if (admob::Inis) admob::Inis->ShowGameEndBanner();
  if (GameData::instance) GameData::instance->playGameNum += 1;
  ShowTotals();
  // Only a level won celebrates; a loss and an endless game over take the calmer look.
  ApplyLook(!Configure::EndlessMode && win ? winLook : lossLook);
  SetShown(groupLevelScore, false);
  if (Configure::EndlessMode) {
    ShowEndlessResult();
    return;
  }
  BackDeviceGame::status = BackDeviceGame::kResult;
  const int level = GameControll::levelPlaying;
  SetShown(groupScore, false);
  SetShown(groupStars, true);
  // A star animation cut short by the panel's closing leaves its icon at its landing size.
  for (const auto& star : effectStar)
    if (star) star->transform().SetLocalScale({1, 1, 1});
  if (win) {
    ShowLevelWin(level);
  } else {
    ShowLevelLoss(level);
  }
  ShowLevelScore(level);
  SetText(txtStage, Tr("Stage") + " - " + std::to_string(level));
  SetText(btnAdTxt, Tr("Rewards by Ads"));
  ShowInterstitialWhenDue();
}

void ControlEndgame::ApplyLook(const Look& look) {
  if (boxEdge) boxEdge->color = look.edge;
  if (boxFace) boxFace->color = look.face;
  if (txtInfo) txtInfo->color = look.info;
}

void ControlEndgame::ShowTotals() {
  GameData* data = Data();
  if (!data) return;
  SetText(txtStarNumber, std::to_string(data->GetTotalStars()));
  SetText(txtGoldNumber, std::to_string(data->GetGolds()));
}

// An endless game always ends in a loss; beating the best score is its moment of glory.
void ControlEndgame::ShowEndlessResult() {
  if (GameData* data = Data()) data->AchieveComplete(AchieveType::ClassicNum, 1);
  const GameEndless* endless = GameEndless::instane.get();
  const bool best = endless && endless->NewBest();
  if (ControlSound::instance) {
    if (best) {
      ControlSound::instance->PlaySoundWin();
    } else {
      ControlSound::instance->PlaySoundEndGameFail();
    }
  }
  SetText(txtInfo, Tr("Game Over"));
  SetShown(newBest, best);
  // The losing volley may have set a new best after the last save of the board: a game over
  // must not lose it.
  if (endless) endless->StoreBestScore();
  if (GameData* data = Data()) {
    SetText(txtBestScore, std::to_string(data->playerData->EndlessMaxScore));
    if (GooglePlayGame::instance) GooglePlayGame::instance->ReportScore(data->playerData->EndlessMaxScore);
  }
  if (endless && endless->txtScore) SetText(txtScore, endless->txtScore->text);
  SetShown(groupScore, true);
  SetShown(groupStars, false);
  SetShown(butReplay, true);
  SetShown(animStatus, false);
}

void ControlEndgame::ShowLevelScore(int level) {
  SetShown(groupLevelScore, true);
  const int score = GameControll::instane ? GameControll::instane->score : 0;
  SetText(txtLevelScore, std::to_string(score));
  const bool newBest = KeepBestScore(level, score);
  GameData* data = Data();
  SetText(txtLevelBest, std::to_string(data ? LevelBests::Of(data->playerData->LevelBestScore, level) : score));
  if (txtLevelBestCaption) txtLevelBestCaption->color = newBest ? newBestCaption : bestCaption;
}

void ControlEndgame::ShowLevelWin(int level) {
  if (ControlSound::instance) ControlSound::instance->PlaySoundWin();
  SetText(txtInfo, Tr("Win"));
  SetShown(butNext, true);
  SetShown(btnAd, admob::Inis && admob::Inis->IsLoad(admob::ForGoldADUnitId));
  SetShown(butReplay, false);
  SetShown(animStatus, true);

  const int s = GameControll::instane ? GameControll::instane->star : 0;
  if (s >= 1 && s <= 3) unitStar = s;
  StartCoroutine(AnimStar());
  const bool bestRose = RecordWin(level, s);
  // Every win adds its stars to the total, whether or not it improved the record. The coin label
  // is left to count up to an award by itself.
  if (GameData* data = Data()) {
    data->AddTotalStars(s);
    SetText(txtStarNumber, std::to_string(data->GetTotalStars()));
    if (bestRose && GooglePlayGame::instance) GooglePlayGame::instance->ReportStars(data->GetTotalStars());
  }
  if (UmengManger::Inis) UmengManger::Inis->LevelEvent("game_win", level);
}

void ControlEndgame::ShowLevelLoss(int level) {
  if (ControlSound::instance) ControlSound::instance->PlaySoundEndGameFail();
  SetText(txtInfo, Tr("Lose"));
  SetShown(butNext, false);
  SetShown(btnAd, false);
  SetShown(butReplay, true);
  SetShown(animStatus, false);
  if (UmengManger::Inis) UmengManger::Inis->LevelEvent("game_lose", level);
}

// ---- Star record and awards ----

bool ControlEndgame::KeepBestStars(int level, int s) {
  GameData* data = Data();
  if (!data || level < 1) return false;
  std::vector<int>& stars = data->playerData->LevelStar;
  // Element k is level k+1's, so a level won out of order (a --level start) grows the list with
  // zeros up to its own slot instead of taking the next free one.
  if (static_cast<int>(stars.size()) < level) stars.resize(static_cast<size_t>(level), 0);
  if (stars[level - 1] >= s) return false;
  stars[level - 1] = s;
  data->SavePlayerData();
  return true;
}

// A lost game's score counts as well: the best is the most the player ever reached on the level.
bool ControlEndgame::KeepBestScore(int level, int score) {
  GameData* data = Data();
  if (!data || !LevelBests::Raise(data->playerData->LevelBestScore, level, score)) return false;
  data->SavePlayerData();
  return true;
}

bool ControlEndgame::RecordWin(int level, int s) {
  if (KeepBestStars(level, s)) {
    if (GameData* data = Data()) data->MissionComplete(MissType::PlayGame, 1);
    if (s == 3) PayThreeStarAward(level);
    return true;
  }
  if (s == 3) CheckOpenRateUI(level);
  return false;
}

void ControlEndgame::PayThreeStarAward(int level) {
  if (GameData* data = Data()) {
    data->AddGolds(Configure::FirstThreeStarAward, imageGold.get(), txtGoldNumber.get(), {});
    data->AchieveComplete(AchieveType::ThreeStarsPass, 1);
  }
  CheckOpenRateUI(level);
}

void ControlEndgame::CheckOpenRateUI(int level) {
  GameData* data = Data();
  if (level % 3 != 0 || !data || data->IsEvaluate()) return;
  if (GameManager::getInstance()->ShowUI(ratePrefab, &gameObject())) isShowRate = true;
}

void ControlEndgame::ShowInterstitialWhenDue() {
  GameData* data = Data();
  if (isShowRate || !data || !admob::Inis) return;
  const int total = data->GetTotalStars();
  if (total >= kInterstitialAlways || (total >= kInterstitialEverySecond && data->playGameNum % 2 == 0))
    admob::Inis->ShowInterstitialAd();
}

engine::Routine ControlEndgame::AnimStar() {
  for (int lit = 0; lit < unitStar && lit < static_cast<int>(effectStar.size()); ++lit) {
    co_await engine::WaitSeconds{kStarSeconds};
    EffectStar* star = effectStar[lit].get();
    if (!star) continue;
    star->Win();
    star->transform().SetLocalScale({kStarLanding, kStarLanding, 1});
    engine::Tween::ScaleTo(star->transform(), {1, 1, 1}, kStarLandingSeconds, engine::Ease::OutBack);
  }
}

// ---- Buttons ----

void ControlEndgame::ClearBoard() {
  // A step that is still finishing must not move the board after it is put back.
  if (GameControll::instane) GameControll::instane->StopAllCoroutines();
  if (GameEndless::instane) GameEndless::instane->StopAllCoroutines();
  if (ObjectPoolerManager* pools = ObjectPoolerManager::Instance.get()) {
    pools->OffAllObject();
    pools->transform().SetPosition({0, 0, 0});
  }
}

void ControlEndgame::ButtonClose() {
  PlayClick();
  ClearBoard();
  StartCoroutine(CallSceneMenu(0));
}

void ControlEndgame::ButtonRetry() {
  PlayClick();
  ClearBoard();
  if (Configure::EndlessMode) {
    GameEndless::curFloor = 1;
  } else {
    GameControll::levelBall = GameControll::StartBallsOf(GameControll::levelPlaying);
  }
  StartCoroutine(CallNewLevel(0));
}

void ControlEndgame::ButtonNext() {
  PlayClick();
  if (!Configure::EndlessMode) {
    ClearBoard();
    GameControll::levelPlaying += 1;
    GameControll::levelBall = GameControll::StartBallsOf(GameControll::levelPlaying);
    StartCoroutine(CallNewLevel(0));
  }
  if (admob::Inis) admob::Inis->ShowGameBanner();
}

void ControlEndgame::ButtonPlayAd() {
  SetShown(btnAd, false);
  if (!admob::Inis) return;
  engine::Handle<ControlEndgame> panel(this);
  admob::Inis->ShowReawrdAd(admob::ForGoldADUnitId, [panel](auto&&...) {
    if (panel) panel->HandleUserEarnedRewardEndGame();
  });
}

void ControlEndgame::HandleUserEarnedRewardEndGame() {
  if (GameData* data = Data()) {
    data->MissionComplete(MissType::SeeAd, 1);
    data->AchieveComplete(AchieveType::RewardAdNum, 1);
    data->AddGolds(Configure::EndGamePlayAddAddGolds, imageGold.get(), txtGoldNumber.get(), {});
  }
  engine::Log::Info("HandleUserEarnedReward ForGold event received");
}

engine::Routine ControlEndgame::CallNewLevel(float time) {
  co_await engine::WaitSeconds{time};
  if (Configure::EndlessMode) {
    if (GameEndless::instane) GameEndless::instane->StartPlay();
  } else if (GameControll::instane) {
    GameControll::instane->StartPlay();
  }
  gameObject().SetActive(false);
  // The new game is played with no panel open; the result panel's state would send the back key
  // to its close button, which clears the board of the game just started.
  BackDeviceGame::status = BackDeviceGame::kPlaying;
}

engine::Routine ControlEndgame::CallSceneMenu(float time) {
  co_await engine::WaitSeconds{time};
  engine::SceneManager::LoadScene(Configure::EndlessMode ? kEndlessScene : kLevelScene);
}

// ---- A win recorded without the panel ----

void ControlEndgame::SetEndGame() {
  if (Configure::EndlessMode) return;
  const int level = GameControll::levelPlaying;
  const bool bestRose = KeepBestStars(level, GameControll::instane ? GameControll::instane->star : 0);
  KeepBestScore(level, GameControll::instane ? GameControll::instane->score : 0);
  if (bestRose && GooglePlayGame::instance && Data()) GooglePlayGame::instance->ReportStars(Data()->GetTotalStars());
  if (UmengManger::Inis) UmengManger::Inis->LevelEvent("game_win", level);
}
