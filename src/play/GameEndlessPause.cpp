// GameEndless: the pause button. Time stops under the pause panel; there is no win to record, an
// empty board only means that rows are still to come.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "play/GameEndless.h"
#include "screens/BackDeviceGame.h"
#include "screens/ControlSound.h"
#include "screens/SettingPause.h"

void GameEndless::ButtonPause() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  BackDeviceGame::status = BackDeviceGame::kPause;
  if (!AreaHoldsBricks()) checkKey = true;
  if (BackDeviceGame::instance && BackDeviceGame::instance->settingPause)
    BackDeviceGame::instance->settingPause->gameObject().SetActive(true);
  engine::Time::SetTimeScale(0);
}
