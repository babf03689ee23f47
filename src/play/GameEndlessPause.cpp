// GameEndless: the pause button. Time stops under the pause panel; there is no win to record, an
// empty board only means that rows are still to come.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "feedback/ControlSound.h"
#include "play/BackDeviceGame.h"
#include "play/GameEndless.h"

void GameEndless::ButtonPause() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  BackDeviceGame::status = BackDeviceGame::kPause;
  if (!AreaHoldsBricks()) checkKey = true;
  if (BackDeviceGame::instance && BackDeviceGame::instance->panelPause)
    BackDeviceGame::instance->panelPause->SetActive(true);
  engine::Time::SetTimeScale(0);
}
