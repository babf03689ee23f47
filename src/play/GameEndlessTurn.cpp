// GameEndless: the turn. The volley and labels come from the shared rules; the end of a turn
// always steps the board and every step brings the next floor's row.
#include "engine/core/GameObject.h"
#include "play/BackDeviceGame.h"
#include "play/BallControll.h"
#include "play/CheckGameEndFail.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/PlayCore.h"

using Core = PlayCore<GameEndless>;
using engine::Routine;
using engine::Vector2;

int GameEndless::ExtraBalls() { return Core::ExtraBalls(); }

int GameEndless::VolleySize() { return Core::VolleySize(); }

Routine GameEndless::ShootBall() { return Core::ShootBall(*this); }

Routine GameEndless::Duplicated() { return Core::Duplicated(*this); }

Routine GameEndless::Duplicated2() { return Core::Duplicated2(*this); }

void GameEndless::SetPosBallFirst(Vector2 pos) { Core::SetPosBallFirst(*this, pos); }

void GameEndless::SetStartTextBall() { Core::SetStartTextBall(*this); }

void GameEndless::SetTextBall() { Core::SetTextBall(*this); }

bool GameEndless::AreaHoldsBricks() { return Core::AreaHoldsBricks(*this); }

float GameEndless::GetLastLineY() { return Core::GetLastLineY(); }

void GameEndless::SetLastLineItem(ObjectPooler* opm, float posY) { Core::SetLastLineItem(*this, opm, posY); }

void GameEndless::CheckKeys() { checkKey = true; }

void GameEndless::EndTurn(float time) {
  // Balls of a rewarded ad stay for the rest of the game.
  skillBall = 0;
  vipAddBall = 0;
  BallControll::ballEnd = VolleySize();
  BallControll::ballEndShow = VolleySize();
  SetTextBall();
  Core::SetShown(groupBallComeBack, false);
  Core::SetShown(groupShootBall, true);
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

void GameEndless::StartStep() { stepRoutine_ = StartCoroutine(MoveNext()); }

Routine GameEndless::MoveNext() {
  if (!ObjectPooling) co_return;
  co_await Core::StepDown(*this);
  curFloor += 1;
  Core::SetText(txtStage, StageText());
  GetCurFloorData();
  ++slMoveNext;
  endTurn = true;
  SpawnNextRow();
  SaveGame();
  if (AreaHoldsBricks()) co_return;
  CheckKeys();
  StartStep();
}

void GameEndless::SpawnNextRow() { Core::SpawnNextRow(*this); }

Routine GameEndless::ObjectMoveUp() {
  if (!ObjectPooling) co_return;
  co_await Core::PushBack(*this);
  slMoveNext -= 4;
  // Three rows, not four: the rows pushed back that were never spawned stay to come.
  if (loaded > kVisibleCells - 1) loaded -= 3 * kColumns;
  Core::ShowWarningArea(*this);
  SaveGame();
}

void GameEndless::FinishAds() {
  Core::SetShown(panelEndgame, false);
  Core::SetShown(panelContinue, false);
  Core::SetShown(dangreous, false);
  shotBall = false;
  CheckGameEndFail::checkWatchedVideos = true;
  BackDeviceGame::status = BackDeviceGame::kPlaying;
  stepRoutine_ = StartCoroutine(ObjectMoveUp());
}

void GameEndless::SkipAds() {
  Core::SetShown(panelEndgame, true);
  Core::SetShown(dangreous, false);
}
