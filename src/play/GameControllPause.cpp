// GameControll: the pause button. Time stops under the pause panel; a board found empty with no
// brick left to come is the level won, recorded here because the player may leave from the panel.
#include "config/AchieveType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "play/ControlEndgame.h"
#include "play/GameControll.h"
#include "player/GameData.h"
#include "screens/BackDeviceGame.h"
#include "screens/ControlSound.h"
#include "screens/SettingPause.h"

void GameControll::ButtonPause() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  BackDeviceGame::status = BackDeviceGame::kPause;
  if (!AreaHoldsBricks()) {
    CheckKeys();
    if (!checkKey) {
      MsgNowLevel& info = NowLevel();
      if (levelPlaying >= info.LevelUnlock) {
        info.LevelUnlock = levelPlaying + 1;
        if (GameData::instance) GameData::instance->AchieveComplete(AchieveType::UnlockLevel, 1);
      }
      info.GameState = 0;
      ControlEndgame::SetEndGame();
    }
  }
  if (BackDeviceGame::instance && BackDeviceGame::instance->settingPause)
    BackDeviceGame::instance->settingPause->gameObject().SetActive(true);
  engine::Time::SetTimeScale(0);
}
