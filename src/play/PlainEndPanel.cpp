/*
 * Shows the result of a finished game and starts the next one. OnEnable fills the panel from the
 * static win flag and the controllers' current values, so those must be set before the panel is
 * activated. Both buttons go through RestartLevel, which clears the board and hands over to the
 * CallNewLevel coroutine; that starts the current mode's controller and hides the panel.
 */
#include "play/PlainEndPanel.h"

#include "config/Configure.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/ObjectPoolerManager.h"
#include "progress/AchieveType.h"
#include "screens/ControlSound.h"
#include "services/UmengManger.h"
#include "services/admob.h"

bool PlainEndPanel::win = false;

namespace {

// Without a Configure instance the key itself is shown.
std::string Tr(const std::string& text) { return Configure::instance ? Configure::instance->GetLanguageTxt(text) : text; }

}  // namespace

void PlainEndPanel::OnEnable() {
  if (Configure::EndlessMode) {
    ShowEndlessResult();
    return;
  }
  const bool won = showsWin();
  const int level = GameControll::levelPlaying;
  if (txtInfo) txtInfo->text = Tr(won ? "Win" : "Lose");
  if (txtStage) txtStage->text = Tr("Stage") + " - " + std::to_string(level);
  if (butNext) butNext->SetActive(won);
  if (butReplay) butReplay->SetActive(true);
  if (ControlSound::instance) {
    if (won) {
      ControlSound::instance->PlaySoundWin();
    } else {
      ControlSound::instance->PlaySoundEndGameFail();
    }
  }
  if (won) RecordStars();
  if (UmengManger::Inis) UmengManger::Inis->LevelEvent(won ? "game_win" : "game_lose", level);
}

void PlainEndPanel::ShowEndlessResult() {
  const GameEndless* endless = GameEndless::instane.get();
  if (txtInfo) txtInfo->text = std::to_string(endless ? endless->score : 0);
  if (txtStage) txtStage->text = Tr("Best") + ": " + std::to_string(endless ? endless->endlessMaxScore : 0);
  if (butNext) butNext->SetActive(false);
  if (butReplay) butReplay->SetActive(true);
  if (ControlSound::instance) ControlSound::instance->PlaySoundEndGameFail();
  // A panel with showsLoss set does not report the finished game.
  if (!showsLoss && GameData::instance) GameData::instance->AchieveComplete(AchieveType::ClassicNum, 1);
}

// Level n is kept at index n - 1. With 4 entries and level 5, the count is appended at index 4; on
// a replay the entry changes only for a better result, so 2 stars stay when the replay earns 1.
void PlainEndPanel::RecordStars() {
  if (!GameData::instance || !GameData::instance->playerData || !GameControll::instane) return;
  std::vector<int>& stars = GameData::instance->playerData->LevelStar;
  const int level = GameControll::levelPlaying;
  const int s = GameControll::instane->star;
  if (static_cast<int>(stars.size()) < level) {
    stars.push_back(s);
  } else if (level >= 1 && stars[level - 1] < s) {
    stars[level - 1] = s;
  }
  GameData::instance->SavePlayerData();
}

// Does not look at win: the caller must already know that the level is won.
void PlainEndPanel::SetEndGame() {
  if (Configure::EndlessMode) return;
  RecordStars();
  if (UmengManger::Inis) UmengManger::Inis->LevelEvent("game_win", GameControll::levelPlaying);
}

void PlainEndPanel::ButtonNext() {
  // Must come before RestartLevel, which derives levelBall from levelPlaying: after level 7 the
  // balls are those of level 8.
  GameControll::levelPlaying += 1;
  RestartLevel();
  if (admob::Inis) admob::Inis->ShowGameBanner();
}

void PlainEndPanel::ButtonRetry() { RestartLevel(); }

void PlainEndPanel::RestartLevel() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  // A step that is still finishing must not move the board after it is put back.
  if (GameControll::instane) GameControll::instane->StopAllCoroutines();
  if (GameEndless::instane) GameEndless::instane->StopAllCoroutines();
  if (ObjectPoolerManager::Instance) {
    ObjectPoolerManager::Instance->OffAllObject();
    // The board moves by moving this object, so the last game's offset is cleared before new cells
    // are spawned.
    ObjectPoolerManager::Instance->transform().SetPosition({0, 0, 0});
  }
  if (Configure::EndlessMode) {
    GameEndless::curFloor = 1;
  } else {
    GameControll::levelBall = GameControll::StartBallsOf(GameControll::levelPlaying);
  }
  // Runs on the panel, not on a controller, so the stops above do not reach it.
  StartCoroutine(CallNewLevel());
}

engine::Routine PlainEndPanel::CallNewLevel() {
  co_await engine::WaitSeconds{0};
  if (Configure::EndlessMode) {
    if (GameEndless::instane) GameEndless::instane->StartPlay();
  } else if (GameControll::instane) {
    GameControll::instane->StartPlay();
  }
  gameObject().SetActive(false);
}
