/*
 * Restarts the current game inside the same scene, so everything a scene load would have renewed
 * is reset by hand. The order matters: routines stop, the board is cleared and moved back, the
 * starting values are set, and only then does the controller of the current mode start play.
 */
#include "screens/BackToRetry.h"

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "play/BackDeviceGame.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/ObjectPoolerManager.h"

namespace {

void SetText(const engine::Handle<engine::UiText>& label, const std::string& text) {
  if (label) label->text = Configure::instance ? Configure::instance->GetLanguageTxt(text) : text;
}

// A volley or a step cut short by the pause must not go on moving balls or the board.
template <class C>
void StopRoutines(const engine::Handle<C>& controller) {
  if (controller) controller->StopAllCoroutines();
}

}  // namespace

void BackToRetry::OnEnable() {
  BackDeviceGame::status = BackDeviceGame::kRetryConfirm;
  SetText(Title, "Do you want to exit and replay ?");
  SetText(YesTxt, "Yes");
  SetText(NoTxt, "No");
}

void BackToRetry::ButNo() {
  BackDeviceGame::status = BackDeviceGame::kPause;
  gameObject().SetActive(false);
}

void BackToRetry::ButYes() {
  engine::Time::SetTimeScale(1);
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  // Both controllers are stopped before the pools are reset, so no routine can move the board
  // after it returns to the origin. The handle of the mode not in use may be empty.
  StopRoutines(GameControll::instane);
  StopRoutines(GameEndless::instane);
  if (ObjectPoolerManager* pools = ObjectPoolerManager::Instance.get()) {
    pools->OffAllObject();
    pools->transform().SetPosition({0, 0, 0});
  }
  if (Configure::EndlessMode) {
    // The floor is static and keeps its value from the last game, so it goes back to 1 before
    // StartPlay.
    GameEndless::curFloor = 1;
    if (GameEndless::instane) GameEndless::instane->StartPlay();
  } else {
    GameControll::levelBall = GameControll::StartBallsOf(GameControll::levelPlaying);
    if (GameControll::instane) GameControll::instane->StartPlay();
  }
  // Opening this panel set the status to kRetryConfirm; the back key must act on the running game
  // again.
  BackDeviceGame::status = BackDeviceGame::kPlaying;
  if (panelPause) panelPause->SetActive(false);
  gameObject().SetActive(false);
}
