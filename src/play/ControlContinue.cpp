/*
 * Runs the continue offer as a countdown with three ways out. Paying hides the offer and has the
 * current mode's controller clear rows; declining and running out of time both mark a loss and
 * share ShowEndGame, which swaps in the result panel after a short delay. OnEnable refills the
 * countdown and the labels, so each showing starts from the full time.
 */
#include "play/ControlContinue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/AchieveType.h"
#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "play/BackDeviceGame.h"
#include "play/ControlEndgame.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/PlayController.h"
#include "player/GameData.h"
#include "player/ScreenBasics.h"
#include "services/UmengManger.h"

using screen_basics::Data;
using screen_basics::Tr;

namespace {

constexpr float kCloseDelay = 0.1f;

}  // namespace

void ControlContinue::OnEnable() {
  BackDeviceGame::status = BackDeviceGame::kContinue;
  if (GameData* data = Data()) {
    if (txtStarNumber) txtStarNumber->text = std::to_string(data->GetTotalStars());
    if (txtGoldNumber) txtGoldNumber->text = std::to_string(data->GetGolds());
  }
  if (Title) Title->text = Tr("Keep playing?");
  if (txtClearThree) txtClearThree->text = Tr("Clear 3 lines");
  // Refilled before the first draw, since timeBuyRuby still holds what the last showing left.
  timeBuyRuby = timeBuyRubyStart;
  ShowCountdown();
  if (!Configure::EndlessMode && UmengManger::Inis)
    UmengManger::Inis->LevelEvent("game_out_of_move", GameControll::levelPlaying);
}

void ControlContinue::Update() {
  timeBuyRuby -= engine::Time::deltaTime();
  ShowCountdown();
  if (timeBuyRuby > 0) return;
  // Started again on every frame until the first of them has closed the offer.
  ControlEndgame::win = false;
  StartCoroutine(ShowEndGame());
}

void ControlContinue::ShowCountdown() {
  // Update subtracts a whole frame before testing for the end, so the time can dip below zero; the
  // clamp keeps that out of the ring and the label.
  const float left = std::max(timeBuyRuby, 0.f);
  // With 6 of 8 seconds left the ring is 0.75 full; a start time of zero shows an empty ring
  // instead of dividing by zero.
  if (imgTimeRun) imgTimeRun->fillAmount = timeBuyRubyStart > 0 ? left / timeBuyRubyStart : 0;
  // Rounds up, so 7.2 seconds shows 8 and 0 appears only when the time is gone.
  if (txtTime) txtTime->text = std::to_string(static_cast<int>(std::ceil(left)));
}

void ControlContinue::ButtonContinue() {
  GameData* data = Data();
  // Having exactly the price is enough. The early return comes before anything is deducted or
  // hidden, so the player can come back from the shop and pay.
  if (!data || data->GetGolds() < Configure::ContinueGolds) {
    GameControll::OpenShop();
    return;
  }
  data->ReduceGolds(txtGoldNumber.get(), Configure::ContinueGolds);
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  BackDeviceGame::status = BackDeviceGame::kBusy;
  gameObject().SetActive(false);
  if (Configure::EndlessMode) {
    if (GameEndless::instane) GameEndless::instane->ClearThree();
  } else if (GameControll::instane) {
    GameControll::instane->ClearThree();
  }
  data->AchieveComplete(AchieveType::UseClearThree, 1);
}

void ControlContinue::ButtonClose() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  // Set before the coroutine starts, because the result panel reads win as it is enabled.
  ControlEndgame::win = false;
  StartCoroutine(ShowEndGame());
}

engine::Routine ControlContinue::ShowEndGame() {
  co_await engine::WaitSeconds{kCloseDelay};
  if (panelEndgame) panelEndgame->SetActive(true);
  // Hiding the offer comes last, as this coroutine runs on the object being switched off.
  gameObject().SetActive(false);
}
