// GameEndless: creation, start-up, a new game, the floor table and the board lists.
#include "play/GameEndless.h"

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiText.h"
#include "play/BallControll.h"
#include "play/CheckGameEndFail.h"
#include "play/EndlessRows.h"
#include "play/GameControll.h"
#include "play/LevelMapText.h"
#include "play/PlayCore.h"
#include "player/GameData.h"
#include "screens/ControlSound.h"
#include "screens/SettingPause.h"
#include "services/UmengManger.h"
#include "services/admob.h"

using Core = PlayCore<GameEndless>;
using engine::GameObject;
using engine::Vector2;

engine::Handle<GameEndless> GameEndless::instane;
int GameEndless::levelBall = 0;
int GameEndless::skillBall = 0;
int GameEndless::otherBall = 0;
int GameEndless::adRewardBall = 0;
int GameEndless::vipAddBall = 0;
bool GameEndless::needUpdateTxt = false;
std::vector<int32_t> GameEndless::keysDim;
std::vector<int32_t> GameEndless::valuesDim;
bool GameEndless::isSkill = false;
GameEvent GameEndless::eventBallComeBack;
GameEvent GameEndless::eventX2;
int GameEndless::curFloor = 0;
int GameEndless::lastFloor = 0;
std::vector<EndlessModeConfig> GameEndless::MapDataList;

std::string GameEndless::Tr(const std::string& text) { return Core::Tr(text); }

std::string GameEndless::StageText() const { return Tr("Stage") + ":" + std::to_string(curFloor); }

// ---- Creation and start ----

void GameEndless::Awake() {
  if (wireScene_) wireScene_(*this);
  Configure::EndlessMode = true;
  tips = Tr("Tips");
  tipsText = Tr("Adjust the angle and launch");
  touchText = Tr("Touch to start");
  bestTxt = Tr("Best");
  scoreTxt = Tr("Score");
  if (GameData::instance && GameData::instance->playerData)
    endlessMaxScore = GameData::instance->playerData->EndlessMaxScore;
  Core::SetText(bestScore, std::to_string(endlessMaxScore));
  if (!instane) instane = this;
  Core::FindBadges(*this);
  Core::SetShown(groupShootBall, false);
  Core::SetShown(groupBallComeBack, false);
  adRewardBall = 0;
  vipAddBall = 0;
  if (admob::Inis) admob::Inis->ShowGameBanner();
}

void GameEndless::Start() {
  SettingPause::ApplySound();
  LoadMapData();
  adRewardBall = 0;
  vipAddBall = 0;
  vectorUnit = {0, Yspace + 0.99f};
  ObjectPooling = GameObject::Find("ObjectPooling");
  if (ControlSound::instance) ControlSound::instance->PlaySoundStart();
  // The floor reached in the previous endless game of this run (0 in the first).
  if (UmengManger::Inis) UmengManger::Inis->LevelEvent("game_endless", curFloor);
  if (admob::Inis) admob::Inis->ShowGameBanner();
  StartPlay();
}

void GameEndless::FixedUpdate() {
  if (!needUpdateTxt) return;
  if (txtSllBallStart) txtSllBallStart->text = Core::CountText(levelBall, ExtraBalls());
  needUpdateTxt = false;
}

void GameEndless::OnDestroy() {
  if (instane.get() == this) instane.reset();
}

void GameEndless::StartPlay() {
  slMoveNext = 0;
  CheckGameEndFail::checkWatchedVideos = false;
  shotBall = false;
  if (ControlSound::instance) ControlSound::instance->PlaySoundStart();
  Core::SetShown(dangreous, false);
  Core::ShowWarningArea(*this);
  Core::SetShown(groupBallComeBack, false);
  otherBall = skillBall = adRewardBall = vipAddBall = 0;
  Core::SetShown(groupShootBall, false);
  keys.clear();
  values.clear();
  Core::ShowStartEffect();
  curFloor = 1;
  levelBall = 1;
  Core::SetText(txtStage, StageText());
  posBallFirst = {0, kLaunchY};
  BallControll::posEnd = {0, kLaunchY};
  Core::ShowBallAtLaunch(*this);
  score = 0;
  star = 0;
  StopAllCoroutines();
  GetPositionSpawnItem();
  GetCurFloorData();
  SpawnItemFirst();
  CalculateMaxScore();
  SetStar();
  RefreshSkill();
  endTurn = true;
  if (GameData::instance) SetBallShape(GameData::instance->GetCurBallShape());
  GameControll::NowLevel().GameState = 1;
  SaveGame();
  if (UmengManger::Inis) UmengManger::Inis->LevelEvent("game_endless", curFloor);
}

// ---- The floor table and the rows ----

void GameEndless::LoadMapData() {
  MapDataList.clear();
  std::optional<std::string> text = engine::Resources::LoadText(EndlessModeConfig::kPath);
  if (text) MapDataList = EndlessModeConfig::ReadTable(*text);
  if (MapDataList.empty())
    engine::Log::Error(std::string("read endless config error: no floors in ") + EndlessModeConfig::kPath);
}

void GameEndless::GetCurFloorData() { EndlessRows::AppendRow(MapDataList, curFloor, keys, values); }

int GameEndless::GetRandomNumber(const WeightMap& dic) { return EndlessRows::GetRandomNumber(dic); }

void GameEndless::LoadDataMapPlaying() {
  valueData = {lastStrKeys, lastStrValues};
  GetDataKeys();
  GetDataValues();
}

void GameEndless::GetDataKeys() {
  keys = LevelMapText::ParseReversedList(valueData[0]);
  totalBricks = Core::CountBricks(keys);
}

void GameEndless::GetDataValues() { values = LevelMapText::ParseReversedList(valueData[1]); }

void GameEndless::GetPositionSpawnItem() { Core::GetPositionSpawnItem(*this); }

void GameEndless::SpawnItemFirst() { Core::SpawnItemFirst(*this); }

bool GameEndless::SpawnCell(int index, Vector2 position) { return Core::SpawnCell(*this, index, position); }
