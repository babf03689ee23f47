// GameControll: the saved board. The snapshot written into the player record after every step,
// the resume from it, and the check for an unrecorded win when the program quits.
#include "config/AchieveType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiText.h"
#include "play/BallControll.h"
#include "play/ControlEndgame.h"
#include "play/GameControll.h"
#include "play/SelectLevel.h"
#include "player/GameData.h"

// Moves the running level into the player record and back. SaveGame writes what LoadGame reads,
// and OnApplicationQuit records a win when neither the board nor the list holds a brick.
// SnapshotText walks the list from its last entry down to index slMoveNext * kColumns, so entries
// below that are dropped. A negative slMoveNext runs past the front and pads with zeros: -1 ends
// the text with kColumns of them.
std::string GameControll::SnapshotText(const std::vector<int32_t>& list, int slMoveNext) {
  std::string text;
  const int n = static_cast<int>(list.size());
  const int s = slMoveNext * kColumns;
  for (int i = n - 1; i >= s; --i) {
    if (i != n - 1) text += ',';
    text += i < 0 ? "0" : std::to_string(list[i]);
  }
  return text;
}

void GameControll::SaveGame() {
  MsgNowLevel& info = NowLevel();
  info.LevelBall = levelBall;
  info.LevelPlaying = levelPlaying;
  info.Score = score;
  info.PosBallFirstX = posBallFirst.x;
  info.PosBallFirstY = posBallFirst.y;
  info.OtherBall = otherBall;
  strKey = SnapshotText(keysDim, slMoveNext);
  strValue = SnapshotText(valuesDim, slMoveNext);
  info.HorizontalKey = strKey;
  info.HorizontalValue = strValue;
  if (!GameData::instance || !GameData::instance->playerData) return;
  GameData::instance->playerData->MaxScore = maxScore;
  GameData::instance->playerData->LastLevel = levelPlaying;
  GameData::instance->SavePlayerData();
}

void GameControll::LoadGame() {
  ShowStartEffect();
  const MsgNowLevel& info = NowLevel();
  SelectLevel::levelUnlock = info.LevelUnlock;
  engine::Log::Info("levelUnlock:=" + std::to_string(info.LevelUnlock));
  levelPlaying = info.LevelPlaying;
  levelBall = info.LevelBall;
  SetText(txtStage, Tr("Stage") + std::to_string(levelPlaying));
  posBallFirst = {info.PosBallFirstX, info.PosBallFirstY};
  BallControll::posEnd = posBallFirst;
  ShowBallAtLaunch();
  // SetStar lights a star only while the count is below it, so counting restarts here: 80 points
  // of 100 light the first two again.
  star = 0;
  score = info.Score;
  // Has to precede SetStar, which starts the bar's routine; stopping routines after it would
  // freeze the bar.
  StopAllCoroutines();
  LoadDataMapPlaying();
  GetPositionSpawnItem();
  SpawnItemFirst();
  CalculateMaxScore();
  SetStar();
  RefreshSkill();
  RefreshMissionBtn();
}

void GameControll::OnApplicationQuit() {
  if (AreaHoldsBricks()) return;
  CheckKeys();
  if (checkKey) return;
  MsgNowLevel& info = NowLevel();
  // Replaying an old level changes nothing: at LevelUnlock 7, winning level 7 gives 8 and winning
  // level 3 leaves 7.
  if (levelPlaying >= info.LevelUnlock) {
    info.LevelUnlock = levelPlaying + 1;
    if (GameData::instance) GameData::instance->AchieveComplete(AchieveType::UnlockLevel, 1);
  }
  info.GameState = 0;
  ControlEndgame::win = true;
  ControlEndgame::SetEndGame();
}
