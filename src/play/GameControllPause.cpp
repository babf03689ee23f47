// GameControll: the pause button. Time stops under the pause panel; a board found empty with no
// brick left to come is the level won, recorded here because the player may leave from the panel.
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "feedback/ControlSound.h"
#include "play/BackDeviceGame.h"
#include "play/ControlEndgame.h"
#include "play/GameControll.h"
#include "progress/AchieveType.h"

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
  if (BackDeviceGame::instance && BackDeviceGame::instance->panelPause)
    BackDeviceGame::instance->panelPause->SetActive(true);
  engine::Time::SetTimeScale(0);
}
