// GameControll: creation, start-up, the level's map, and the snapshot of the board in the player
// record with the resume from it.
#include "play/GameControll.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/Configure.h"
#include "content/LevelMapText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "feedback/SoundSwitch.h"
#include "play/BallControll.h"
#include "play/CheckGameEndFail.h"
#include "play/LevelNotice.h"
#include "play/MapCopy.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlayController.h"
#include "play/SelectLevel.h"
#include "player/GameData.h"
#include "services/UmengManger.h"
#include "services/admob.h"

using engine::GameObject;

int GameControll::levelPlaying = 0;
std::vector<int32_t> GameControll::startBalls;

// ---- Creation and start ----

void GameControll::Awake() {
  // Comes first because the steps below use the scene references it fills in.
  WireScene();
  Configure::EndlessMode = false;
  tips = Tr("Tips");
  tipsText = Tr("Adjust the angle and launch");
  touchText = Tr("Touch to start");
  if (!instane) instane = this;
  SoundSwitch::ApplySound();
  if (GameData::instance && GameData::instance->playerData) {
    MsgPlayer& record = *GameData::instance->playerData;
    // Start takes the level from LevelUnlock when none was chosen, and levels count from 1.
    if (GameData::NowLevel().LevelUnlock == 0) GameData::NowLevel().LevelUnlock = 1;
    if (record.LevelStar.empty()) record.LevelStar.push_back(0);
  }
  FindBadges();
  SetShown(groupShootBall, false);
  SetShown(groupBallComeBack, false);
  OfferFirstFire(true);
  if (txtFirstFire && Configure::instance)
    txtFirstFire->text = Configure::instance->GetLanguageTxtOr("看广告额外领取30个球", "Get 30 extra balls from ads");
  adRewardBall = 0;
  skillBall = 0;
  vipAddBall = GameData::instance ? GameData::instance->GetAddBalls() : 0;
  if (admob::Inis) admob::Inis->ShowGameBanner();
}

void GameControll::Start() {
  ResetSpeedUp();
  adRewardBall = 0;
  vipAddBall = GameData::instance ? GameData::instance->GetAddBalls() : 0;
  slMoveNext = 0;
  CheckGameEndFail::checkWatchedVideos = false;
  if (imgRunStar) imgRunStar->fillAmount = 0;
  shotBall = false;
  vectorUnit = {0, Yspace + 0.99f};
  // Must come before FreshSetUp, which looks up the level's ball count in this table.
  LoadStartBalls();
  ObjectPooling = GameObject::Find("ObjectPooling");
  if (ControlSound::instance) ControlSound::instance->PlaySoundStart();

  const MsgNowLevel& info = GameData::NowLevel();
  const int lastLevel =
      GameData::instance && GameData::instance->playerData ? GameData::instance->playerData->LastLevel : 0;
  bool resume = false;
  // A level chosen beforehand resumes only when it is the newest unlocked one, a game is in
  // progress and the last saved level is not below it. With LevelUnlock 12, GameState 1 and
  // LastLevel 12, choosing 12 resumes the saved board, while choosing 5 starts fresh. With no
  // choice (0), GameState alone decides.
  if (levelPlaying != 0) {
    resume = levelPlaying == info.LevelUnlock && info.GameState != 0 && lastLevel >= levelPlaying;
  } else if (info.GameState != 0) {
    resume = true;
  } else {
    levelPlaying = info.LevelUnlock;
  }
  if (resume) {
    LoadGame();
  } else {
    ShowStartEffect();
    otherBall = 0;
    // On failure the scene is already leaving for the menu; going on to CommonTail would mark the
    // broken level as in progress and save it.
    if (!FreshSetUp()) return;
  }
  CommonTail();
}

bool GameControll::RewardedAdReady() { return admob::Inis && admob::Inis->IsLoad(admob::ItemADUnitId); }

void GameControll::LoadStartBalls() {
  // The table is static and outlives the scene, so a second load would otherwise append a second
  // copy.
  startBalls.clear();
  std::optional<std::string> text = engine::Resources::LoadText("ball_starting");
  if (!text) return;
  std::istringstream lines(*text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Lines ending in CR LF keep the CR after getline, and the number check would reject it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only an empty remainder without a newline at the very end is dropped. A blank line that ends
    // in a newline still takes an entry, as a bad one.
    if (line.empty() && lines.eof()) break;
    int balls = 0;
    auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), balls);
    // The number must fill the whole line: "12a" or a leading space is an error, and so is a count
    // that overflows int.
    if (line.empty() || error != std::errc() || end != line.data() + line.size() || balls < 1) {
      // The entry keeps its place, so that later levels keep their own counts.
      engine::Log::Error("read ball_starting error line " + std::to_string(number) + ": \"" + line + "\"");
      balls = 1;
    }
    startBalls.push_back(balls);
  }
}

int GameControll::StartBallsOf(int level) {
  if (level >= 1 && level <= static_cast<int>(startBalls.size())) return startBalls[level - 1];
  engine::Log::Error("ball_starting has no entry for level " + std::to_string(level));
  // With an empty table the answer is 1, since back() on an empty vector is undefined.
  return startBalls.empty() ? 1 : startBalls.back();
}

// A volley of no balls never ends its turn: a saved count below one is a damaged record.
int GameControll::SavedStartBalls(MsgNowLevel& info) {
  if (info.LevelBall >= 1) return info.LevelBall;
  engine::Log::Error("saved level " + std::to_string(info.LevelPlaying) + " has LevelBall " +
                     std::to_string(info.LevelBall) + "; playing it with 1 ball");
  info.LevelBall = 1;
  return 1;
}

// ---- Starting a level ----

bool GameControll::FreshSetUp() {
  levelBall = StartBallsOf(levelPlaying);
  SetText(txtStage, Tr("Stage") + std::to_string(levelPlaying));
  // Both the launch point and the balls' end point go back to the middle, or the new level would
  // keep where the last volley ended.
  posBallFirst = {0, BoardGeometry::kLaunchY};
  BallControll::posEnd = {0, BoardGeometry::kLaunchY};
  ShowBallAtLaunch();
  score = 0;
  star = 0;
  // Coroutines left from the previous run, such as a turn still ending, must not act on the new
  // board.
  StopAllCoroutines();
  // Nothing is spawned until the map has been accepted, so a damaged one leaves no half-built
  // board.
  if (!LoadDataMap()) {
    LeaveBrokenLevel();
    return false;
  }
  GetPositionSpawnItem();
  SpawnItemFirst();
  CalculateMaxScore();
  SetStar();
  RefreshSkill();
  return true;
}

void GameControll::LeaveBrokenLevel() {
  LevelNotice::Post(Tr("Level") + " " + std::to_string(levelPlaying) + ": " + Tr("its map is damaged"));
  if (ObjectPoolerManager* pools = ObjectPoolerManager::Instance.get()) pools->OffAllObject();
  engine::SceneManager::LoadScene(kMenuSceneIndex);
}

void GameControll::CommonTail() {
  if (levelPlaying == 1) SetShown(tutorial, true);
  // Opens aiming: the press handlers for touch and slider both return while this is false.
  endTurn = true;
  if (GameData::instance) SetBallShape(GameData::instance->GetCurBallShape());
  // Set before SaveGame so that the record says a game is in progress; Start and StartPlay read it
  // to decide on a resume.
  GameData::NowLevel().GameState = 1;
  SaveGame();
  if (UmengManger::Inis) UmengManger::Inis->LevelEvent("game_play", levelPlaying);
  // Every new game brings the play banner back to its top edge: a retry from the result panel
  // would otherwise leave it at the bottom, over the boosters.
  if (admob::Inis) admob::Inis->ShowGameBanner();
  RefreshMissionBtn();
}

void GameControll::StartPlay() {
  ResetSpeedUp();
  slMoveNext = 0;
  CheckGameEndFail::checkWatchedVideos = false;
  if (imgRunStar) imgRunStar->fillAmount = 0;
  shotBall = false;
  if (ControlSound::instance) ControlSound::instance->PlaySoundStart();
  SetShown(dangreous, false);
  ShowWarningArea();
  SetShown(groupBallComeBack, false);
  otherBall = 0;
  adRewardBall = 0;
  skillBall = 0;
  vipAddBall = GameData::instance ? GameData::instance->GetAddBalls() : 0;
  SetShown(groupShootBall, false);
  OfferFirstFire(true);
  // Unlike Start, a chosen level begins from its map here even when a saved board of it exists.
  // The saved board is used only when no level is chosen.
  if (levelPlaying != 0) {
    ShowStartEffect();
    if (!FreshSetUp()) return;
  } else if (GameData::NowLevel().GameState != 0) {
    LoadGame();
  } else {
    ShowStartEffect();
    levelPlaying = GameData::NowLevel().LevelUnlock;
    if (!FreshSetUp()) return;
  }
  CommonTail();
}

// ---- The map ----

std::optional<std::string> GameControll::MapFileText(int level) {
  // The file number is looked up apart from the level, and CutSection later finds the level's own
  // part in the text.
  const int file = LevelMapText::FileNumberOf(level);
  if (level < 100) return engine::Resources::LoadText("Config/mapdata" + std::to_string(file));
  return MapCopy::Text(engine::Engine::config().dataDir, file);
}

bool GameControll::LoadDataMap() {
  // Cleared before anything can fail, so each early return leaves the board marked as not loaded.
  boardLoaded = false;
  won_ = false;
  std::optional<std::string> file = MapFileText(levelPlaying);
  // The reading of the resource has logged why it has no text.
  if (!file) return false;
  std::string error;
  std::optional<std::vector<std::string>> lists = LevelMapText::CutSection(*file, levelPlaying, &error);
  if (lists) {
    // The first list holds the cell codes, the second their values; the two parsers below read
    // them from valueData.
    valueData = {(*lists)[0], (*lists)[1]};
    GetDataKeys();
    GetDataValues();
    KeepListsInStep();
    // Checked after the lists are cut to one length, so the verdict is on the cells that will
    // really be spawned.
    error = LevelMapText::CheckBoard(keys);
  }
  if (!error.empty()) {
    // Played anyway, such a board would be won at the end of its first turn.
    engine::Log::Error("level " + std::to_string(levelPlaying) + " cannot start: " + error);
    // Emptied so that no cells of the rejected board remain for a later step to use.
    keys.clear();
    values.clear();
    totalBricks = 0;
    return false;
  }
  boardLoaded = true;
  return true;
}

void GameControll::LoadDataMapPlaying() {
  const MsgNowLevel& info = GameData::NowLevel();
  // Goes through the same parsers as a map file but without CheckBoard; LoadGame itself checks for
  // an empty result.
  valueData = {info.HorizontalKey, info.HorizontalValue};
  GetDataKeys();
  GetDataValues();
  KeepListsInStep();
}

void GameControll::KeepListsInStep() {
  if (keys.size() == values.size()) return;
  engine::Log::Error("level map lists out of step for level " + std::to_string(levelPlaying) + ": " +
                     std::to_string(keys.size()) + " codes, " + std::to_string(values.size()) +
                     " values; the shorter list bounds the cells");
  // With 81 codes and 78 values, 78 cells remain and the last three codes go.
  const size_t n = std::min(keys.size(), values.size());
  keys.resize(n);
  values.resize(n);
  // The cut may have removed brick codes, so bricks are counted again from what is left.
  totalBricks = CountBricks(keys);
}

// ---- The snapshot in the player record ----

void GameControll::SaveGame() {
  MsgNowLevel& info = GameData::NowLevel();
  info.LevelBall = levelBall;
  info.LevelPlaying = levelPlaying;
  info.Score = score;
  info.PosBallFirstX = posBallFirst.x;
  info.PosBallFirstY = posBallFirst.y;
  info.OtherBall = otherBall;
  // Both texts are built with the same slMoveNext, so codes and values describe the same cells
  // when LoadDataMapPlaying reads them back.
  strKey = SnapshotText(keysDim, slMoveNext);
  strValue = SnapshotText(valuesDim, slMoveNext);
  info.HorizontalKey = strKey;
  info.HorizontalValue = strValue;
  // Without a player record the level's fields are still filled in above, but nothing is written
  // out.
  if (!GameData::instance || !GameData::instance->playerData) return;
  GameData::instance->playerData->MaxScore = maxScore;
  GameData::instance->playerData->LastLevel = levelPlaying;
  GameData::instance->SavePlayerData();
}

void GameControll::LoadGame() {
  ShowStartEffect();
  MsgNowLevel& info = GameData::NowLevel();
  SelectLevel::levelUnlock = info.LevelUnlock;
  engine::Log::Info("levelUnlock:=" + std::to_string(info.LevelUnlock));
  // The record names the level, replacing whatever was chosen before.
  levelPlaying = info.LevelPlaying;
  levelBall = SavedStartBalls(info);
  SetText(txtStage, Tr("Stage") + std::to_string(levelPlaying));
  posBallFirst = {info.PosBallFirstX, info.PosBallFirstY};
  // Fresh levels start from the middle, but a resumed one goes on from the saved launch point, so
  // both positions take it.
  BallControll::posEnd = posBallFirst;
  ShowBallAtLaunch();
  star = 0;
  // Put back before CalculateMaxScore and SetStar, so the stars are set with the saved score in
  // place.
  score = info.Score;
  StopAllCoroutines();
  LoadDataMapPlaying();
  // An empty saved board still passes through the set-up below, but is not marked as loaded and so
  // cannot count as cleared.
  boardLoaded = !keys.empty();
  won_ = false;
  if (!boardLoaded) engine::Log::Error("the saved board of level " + std::to_string(levelPlaying) + " is empty");
  GetPositionSpawnItem();
  SpawnItemFirst();
  CalculateMaxScore();
  SetStar();
  RefreshSkill();
  RefreshMissionBtn();
}
