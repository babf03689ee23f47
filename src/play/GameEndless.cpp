// GameEndless: creation, start-up, a new game, the floor table and the rows, the score with the
// best score and the floor, and the snapshot kept in memory.
#include "play/GameEndless.h"

#include "config/Configure.h"
#include "content/LevelMapText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "feedback/SoundSwitch.h"
#include "play/BallControll.h"
#include "play/CheckGameEndFail.h"
#include "play/EndlessRows.h"
#include "play/GameControll.h"
#include "play/PlayController.h"
#include "player/GameData.h"
#include "services/UmengManger.h"
#include "services/admob.h"

using engine::GameObject;

// Runs an endless game from scene creation to the stored best score. Awake fills the scene fields
// and texts; Start loads the floor table and calls StartPlay, which resets the game state, builds
// the first row and saves once. During play SetStar raises the best score in memory, while
// SaveGame keeps the board as text for LoadDataMapPlaying and passes the best on to the player
// record. The floor counter and the table are static, so they outlive a single controller.
int GameEndless::curFloor = 0;
int GameEndless::lastFloor = 0;
std::vector<EndlessModeConfig> GameEndless::MapDataList;

std::string GameEndless::StageText() const { return Tr("Stage") + ":" + std::to_string(curFloor); }

// ---- Creation and start ----

void GameEndless::Awake() {
  WireScene();
  Configure::EndlessMode = true;
  tips = Tr("Tips");
  tipsText = Tr("Adjust the angle and launch");
  touchText = Tr("Touch to start");
  bestTxt = Tr("Best");
  scoreTxt = Tr("Score");
  // Without a player record the best stays 0, and the first point scored is a new best.
  if (GameData::instance && GameData::instance->playerData)
    endlessMaxScore = GameData::instance->playerData->EndlessMaxScore;
  SetText(bestScore, std::to_string(endlessMaxScore));
  if (!instane) instane = this;
  FindBadges();
  SetShown(groupShootBall, false);
  SetShown(groupBallComeBack, false);
  adRewardBall = 0;
  vipAddBall = 0;
  if (admob::Inis) admob::Inis->ShowGameBanner();
}

void GameEndless::Start() {
  SoundSwitch::ApplySound();
  // Loaded before StartPlay, whose GetCurFloorData builds the first row from this table.
  LoadMapData();
  adRewardBall = 0;
  vipAddBall = 0;
  vectorUnit = {0, Yspace + 0.99f};
  ObjectPooling = GameObject::Find("ObjectPooling");
  if (ControlSound::instance) ControlSound::instance->PlaySoundStart();
  // The floor reached in the previous endless game of this run (0 in the first).
  if (UmengManger::Inis) UmengManger::Inis->LevelEvent("game_endless", curFloor);
  StartPlay();
}

void GameEndless::FixedUpdate() {
  if (!needUpdateTxt) return;
  if (txtSllBallStart) txtSllBallStart->text = CountText(levelBall, ExtraBalls());
  needUpdateTxt = false;
}

void GameEndless::StartPlay() {
  ResetSpeedUp();
  // A copy, because SetStar raises endlessMaxScore during play: from a best of 500, a score of 520
  // makes that field 520 too, and NewBest() still needs the 500 to compare with.
  bestBeforeGame = endlessMaxScore;
  slMoveNext = 0;
  CheckGameEndFail::checkWatchedVideos = false;
  shotBall = false;
  if (ControlSound::instance) ControlSound::instance->PlaySoundStart();
  SetShown(dangreous, false);
  ShowWarningArea();
  SetShown(groupBallComeBack, false);
  otherBall = skillBall = adRewardBall = vipAddBall = 0;
  SetShown(groupShootBall, false);
  // GetCurFloorData appends, so without this the rows of the last game would stay in the lists.
  keys.clear();
  values.clear();
  ShowStartEffect();
  curFloor = 1;
  levelBall = 1;
  SetText(txtStage, StageText());
  posBallFirst = {0, BoardGeometry::kLaunchY};
  BallControll::posEnd = {0, BoardGeometry::kLaunchY};
  ShowBallAtLaunch();
  score = 0;
  star = 0;
  // A turn or step routine left from the previous game could otherwise move the new board.
  StopAllCoroutines();
  GetPositionSpawnItem();
  GetCurFloorData();
  SpawnItemFirst();
  CalculateMaxScore();
  SetStar();
  RefreshSkill();
  endTurn = true;
  if (GameData::instance) SetBallShape(GameData::instance->GetCurBallShape());
  GameData::NowLevel().GameState = 1;
  // Gives the first turn a snapshot as well, so an undo has a board to return to.
  SaveGame();
  if (UmengManger::Inis) UmengManger::Inis->LevelEvent("game_endless", curFloor);
  // Every new game brings the play banner back to its top edge (a retry leaves the result panel's).
  if (admob::Inis) admob::Inis->ShowGameBanner();
}

// ---- The floor table and the rows ----

void GameEndless::LoadMapData() {
  // Emptied first, so that a missing file leaves no old floors behind and the check below reports
  // it.
  MapDataList.clear();
  std::optional<std::string> text = engine::Resources::LoadText(EndlessModeConfig::kPath);
  if (text) MapDataList = EndlessModeConfig::ReadTable(*text);
  if (MapDataList.empty())
    engine::Log::Error(std::string("read endless config error: no floors in ") + EndlessModeConfig::kPath);
}

void GameEndless::GetCurFloorData() { EndlessRows::AppendRow(MapDataList, curFloor, keys, values); }

void GameEndless::LoadDataMapPlaying() {
  valueData = {lastStrKeys, lastStrValues};
  GetDataKeys();
  GetDataValues();
}

// ---- Score and the snapshot ----

void GameEndless::CalculateMaxScore() { maxScore = ThreeStarScore(curFloor, totalBricks, false); }

// Lights no stars in this mode. The ratio is 0 while maxScore is 0, which avoids dividing by zero;
// 50 points of 200 give 0.25.
void GameEndless::SetStar() {
  ratioScore = maxScore != 0 ? static_cast<float>(score) / static_cast<float>(maxScore) : 0.f;
  SetText(txtScore, std::to_string(score));
  SetText(txtStage, StageText());
  if (score > endlessMaxScore) {
    endlessMaxScore = score;
    SetText(bestScore, std::to_string(endlessMaxScore));
  }
}

void GameEndless::SaveGame() {
  strKey = SnapshotText(keysDim, slMoveNext);
  strValue = SnapshotText(valuesDim, slMoveNext);
  lastStrKeys = strKey;
  lastStrValues = strValue;
  StoreBestScore();
}

void GameEndless::StoreBestScore() const {
  if (!GameData::instance || !GameData::instance->playerData) return;
  MsgPlayer& record = *GameData::instance->playerData;
  // The stored best only rises: a record of 500 stays when this game's best is 300. The save below
  // runs either way.
  if (record.EndlessMaxScore < endlessMaxScore) record.EndlessMaxScore = endlessMaxScore;
  GameData::instance->SavePlayerData();
}
