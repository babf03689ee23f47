// GameEndless: the touch aim, which also remembers what an undo needs, the end of a turn that
// always steps the board, the step that brings the next floor's row, the pause and undo.
#include "config/AchieveType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "feedback/ControlSound.h"
#include "play/BackDeviceGame.h"
#include "play/BallControll.h"
#include "play/GameEndless.h"
#include "player/GameData.h"

using engine::Routine;

// ---- Touch aiming ----

void GameEndless::PointerDown() {
  if (!endTurn) {
    HoldVolley();
    return;
  }
  ApplyGuideMaterial();
  lastScore = score;
  lastFloor = curFloor;
  isSkill = false;
  AimAtPointer();
  ShowBallAtLaunch();
  baseScore = BrickIncrement();
}

void GameEndless::PointerUp() {
  ReleaseHold();
  if (!down) return;
  if (GameData::instance) {
    if (GameData::instance->GetAimAssistType() > 0) GameData::instance->DecAimAssist();
    GameData::instance->AchieveComplete(AchieveType::ShootNum, 1);
  }
  lastPosBall = posBallFirst;
  Launch();
}

// ---- End of a turn and the step ----

void GameEndless::CheckKeys() { checkKey = true; }

void GameEndless::EndTurn(float time) {
  // Balls of a rewarded ad stay for the rest of the game.
  skillBall = 0;
  vipAddBall = 0;
  ResetSpeedUp();
  BallControll::ballEnd = VolleySize();
  BallControll::ballEndShow = VolleySize();
  SetTextBall();
  SetShown(groupBallComeBack, false);
  SetShown(groupShootBall, true);
  ballEnd = true;
  StopAllCoroutines();
  StartCoroutine(EndTurnWait(time));
}

Routine GameEndless::EndTurnWait(float time) {
  co_await engine::WaitSeconds{time};
  if (AreaHoldsBricks() && isSkill) {
    isSkill = false;
    co_return;
  }
  StartStep();
}

Routine GameEndless::MoveNext() {
  if (!ObjectPooling) co_return;
  co_await StepDown();
  curFloor += 1;
  SetText(txtStage, StageText());
  GetCurFloorData();
  ++slMoveNext;
  endTurn = true;
  SpawnNextRow();
  SaveGame();
  if (AreaHoldsBricks()) co_return;
  CheckKeys();
  StartStep();
}

Routine GameEndless::ObjectMoveUp() {
  if (!ObjectPooling) co_return;
  co_await PushBack();
  SaveGame();
}

// ---- Pause and undo ----

void GameEndless::ButtonPause() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  BackDeviceGame::status = BackDeviceGame::kPause;
  if (!AreaHoldsBricks()) checkKey = true;
  if (BackDeviceGame::instance && BackDeviceGame::instance->panelPause)
    BackDeviceGame::instance->panelPause->SetActive(true);
  engine::Time::SetTimeScale(0);
}

// The score and the floor come from the last touch press, the launch point from the last release;
// the ball counts stay as they are.
void GameEndless::UnDo() {
  if (!PayUndo()) return;
  keys.clear();
  values.clear();
  AllowRelaunch();
  RestoreLaunchPoint(lastPosBall);
  score = lastScore;
  curFloor = lastFloor;
  RebuildBoard();
  SetStar();
}
