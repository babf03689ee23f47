// GameControll: aiming by touch and by the slider, the end of a turn, the step of the board, the
// win, the continue's alternatives, the pause, the extra balls for an ad and undo.
#include <algorithm>

#include "config/AchieveType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "play/BackDeviceGame.h"
#include "play/BallControll.h"
#include "play/ControlEndgame.h"
#include "play/GameControll.h"
#include "play/PlayController.h"
#include "player/GameData.h"

using engine::Routine;
using engine::Vector2;

void GameControll::FixedUpdate() {
  if (!needUpdateTxt) return;
  if (txtSllBallStart) txtSllBallStart->text = CountText(levelBall, ExtraBalls());
  SetTextBall();
  needUpdateTxt = false;
}

// ---- The extra-balls offer ----

void GameControll::OfferFirstFire(bool open) {
  firstFireOpen_ = open;
  SetShown(groupFirstFire, open && RewardedAdReady());
}

// The ad may still be loading when the level starts (the first level of a run always finds it so).
void GameControll::Update() {
  if (!groupFirstFire) return;
  const bool shown = firstFireOpen_ && RewardedAdReady();
  if (groupFirstFire->activeSelf() != shown) groupFirstFire->SetActive(shown);
}

// ---- Touch aiming ----

// A press during a volley holds it at double speed; a tap on the tip only closes it (the player
// has not aimed yet, so nothing may fly).
void GameControll::PointerDown() {
  if (!endTurn) {
    HoldVolley();
    return;
  }
  if (tutorial && tutorial->activeSelf()) {
    SetShown(tutorial, false);
    return;
  }
  ApplyGuideMaterial();
  isSkill = false;
  AimAtPointer();
  ShowBallAtLaunch();
  baseScore = BrickIncrement();
  RefreshMissionBtn();
}

void GameControll::PointerUp() {
  ReleaseHold();
  if (!down) return;
  if (GameData::instance) {
    if (GameData::instance->GetAimAssistType() > 0) GameData::instance->DecAimAssist();
    GameData::instance->AchieveComplete(AchieveType::ShootNum, 1);
  }
  OfferFirstFire(false);
  Launch();
  RefreshMissionBtn();
}

// ---- Slider aiming ----

Vector2 GameControll::SliderDirection(float v) { return {2 * v - 1, (36 * v - 36 * v * v + 1) / 10}; }

void GameControll::OnPointerDown() {
  if (!endTurn) return;
  SetShown(tutorial, false);
  direction = SliderDirection(slider ? slider->value() : 0.5f);
  TraceGuide();
  shootBySlider = true;
  ShowBallAtLaunch();
  baseScore = BrickIncrement();
  if (phyMaterial) phyMaterial->SetBounciness(1);
  RefreshMissionBtn();
}

void GameControll::ShootBallBySlider() {
  if (!shootBySlider) return;
  direction = SliderDirection(slider ? slider->value() : 0.5f);
  TraceGuide();
}

void GameControll::OnPointerUp() {
  if (!shootBySlider) return;
  shootBySlider = false;
  OfferFirstFire(false);
  LaunchVolley();
  RefreshMissionBtn();
}

// ---- End of a turn and the step ----

void GameControll::EndTurn(float time) {
  skillBall = 0;
  adRewardBall = 0;
  vipAddBall = 0;
  ResetSpeedUp();
  BallControll::ballEnd = VolleySize();
  BallControll::ballEndShow = VolleySize();
  needUpdateTxt = true;
  SetShown(groupBallComeBack, false);
  SetShown(groupShootBall, true);
  ballEnd = true;
  if (slider) slider->SetValue(0.5f);
  StopAllCoroutines();
  StartCoroutine(EndTurnWait(time));
  // The bar's fill was one of the routines stopped: it goes on toward the score.
  StartCoroutine(RunLineStar());
  RefreshMissionBtn();
}

void GameControll::CheckKeys() {
  checkKey = std::any_of(keysDim.begin(), keysDim.end(), [](int32_t code) { return code >= 1 && code <= 10; });
}

bool GameControll::BoardCleared() {
  if (!boardLoaded || AreaHoldsBricks()) return false;
  CheckKeys();
  return !checkKey;
}

Routine GameControll::EndTurnWait(float time) {
  co_await engine::WaitSeconds{time};
  if (AreaHoldsBricks()) {
    if (isSkill) {
      isSkill = false;
      co_return;
    }
    StartStep();
    co_return;
  }
  CheckKeys();
  if (checkKey) {
    StartStep();
  } else {
    Win();
  }
}

Routine GameControll::MoveNext() {
  if (!ObjectPooling) co_return;
  co_await StepDown();
  ++slMoveNext;
  endTurn = true;
  SpawnNextRow();
  SaveGame();
  if (AreaHoldsBricks()) co_return;
  CheckKeys();
  if (checkKey) {
    StartStep();
  } else {
    Win();
  }
}

Routine GameControll::ObjectMoveUp() {
  if (!ObjectPooling) co_return;
  co_await PushBack();
  GameData::NowLevel().GameState = 1;
  SaveGame();
}

// ---- The win ----

void GameControll::RecordWin() {
  if (!boardLoaded) return;
  MsgNowLevel& info = GameData::NowLevel();
  if (levelPlaying >= info.LevelUnlock) {
    info.LevelUnlock = levelPlaying + 1;
    if (GameData::instance) GameData::instance->AchieveComplete(AchieveType::UnlockLevel, 1);
  }
  info.GameState = 0;
}

void GameControll::Win() {
  if (won_) return;
  won_ = true;
  RecordWin();
  ControlEndgame::win = true;
  BackDeviceGame::status = BackDeviceGame::kBusy;
  SetShown(panelEndgame, true);
}

void GameControll::OnApplicationQuit() {
  if (!BoardCleared()) return;
  RecordWin();
  ControlEndgame::win = true;
  ControlEndgame::SetEndGame();
}

// The player may leave from the pause panel: a cleared board is recorded as won here.
void GameControll::ButtonPause() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  BackDeviceGame::status = BackDeviceGame::kPause;
  if (BoardCleared()) {
    RecordWin();
    ControlEndgame::SetEndGame();
  }
  if (BackDeviceGame::instance && BackDeviceGame::instance->panelPause)
    BackDeviceGame::instance->panelPause->SetActive(true);
  engine::Time::SetTimeScale(0);
}

// ---- The continue's alternatives ----

void GameControll::FinishAds() {
  PlayController::FinishAds();
  RefreshMissionBtn();
}

void GameControll::SkipAds() {
  ControlEndgame::win = false;
  PlayController::SkipAds();
}

// ---- Extra balls and undo ----

void GameControll::ButtonPlayAdAddedBall() {
  OfferFirstFire(false);
  PlayController::ButtonPlayAdAddedBall();
}

// The launch point and the level's and pickups' ball counts return from the snapshot in the
// player record, which describes the board as the turn began.
void GameControll::UnDo() {
  if (!PayUndo()) return;
  AllowRelaunch();
  const MsgNowLevel& info = GameData::NowLevel();
  otherBall = info.OtherBall;
  levelBall = info.LevelBall;
  RestoreLaunchPoint({info.PosBallFirstX, info.PosBallFirstY});
  score = info.Score;
  // The score label follows the score taken back; the stars keep what they have shown.
  SetText(txtScore, std::to_string(score));
  RebuildBoard();
  if (slider) slider->SetValue(0.5f);
}
