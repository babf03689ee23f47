// GameControll: the turn. The volley, the speed-ups, the ball-count labels, the end of a turn,
// the step of the board, the win, the push-back after a continue and the bottom-line queries.
#include <algorithm>

#include "config/AchieveType.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "play/BallControll.h"
#include "play/CheckGameEndFail.h"
#include "play/ControlEndgame.h"
#include "play/GameControll.h"
#include "play/PlayCore.h"
#include "player/GameData.h"
#include "screens/BackDeviceGame.h"

using Core = PlayCore<GameControll>;
using engine::Routine;
using engine::Vector2;

int GameControll::ExtraBalls() { return Core::ExtraBalls(); }

int GameControll::VolleySize() { return Core::VolleySize(); }

// ---- The volley, the launch point and the labels (the rules both modes share) ----

Routine GameControll::ShootBall() { return Core::ShootBall(*this); }

Routine GameControll::Duplicated() { return Core::Duplicated(*this); }

Routine GameControll::Duplicated2() { return Core::Duplicated2(*this); }

void GameControll::SetPosBallFirst(Vector2 pos) { Core::SetPosBallFirst(*this, pos); }

void GameControll::SetStartTextBall() { Core::SetStartTextBall(*this); }

void GameControll::SetTextBall() { Core::SetTextBall(*this); }

void GameControll::FixedUpdate() {
  if (!needUpdateTxt) return;
  if (txtSllBallStart) txtSllBallStart->text = Core::CountText(levelBall, ExtraBalls());
  SetTextBall();
  needUpdateTxt = false;
}

// ---- End of a turn and the step ----

void GameControll::EndTurn(float time) {
  skillBall = 0;
  adRewardBall = 0;
  vipAddBall = 0;
  BallControll::ballEnd = VolleySize();
  BallControll::ballEndShow = VolleySize();
  needUpdateTxt = true;
  SetShown(groupBallComeBack, false);
  SetShown(groupShootBall, true);
  ballEnd = true;
  if (slider) slider->SetValue(0.5f);
  StopAllCoroutines();
  StartCoroutine(EndTurnWait(time));
  RefreshMissionBtn();
}

bool GameControll::AreaHoldsBricks() { return Core::AreaHoldsBricks(*this); }

void GameControll::CheckKeys() {
  checkKey = std::any_of(keysDim.begin(), keysDim.end(), [](int32_t code) { return code >= 1 && code <= 10; });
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
  co_await Core::StepDown(*this);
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

void GameControll::StartStep() { stepRoutine_ = StartCoroutine(MoveNext()); }

void GameControll::SpawnNextRow() { Core::SpawnNextRow(*this); }

void GameControll::Win() {
  MsgNowLevel& info = NowLevel();
  if (levelPlaying >= info.LevelUnlock) {
    info.LevelUnlock = levelPlaying + 1;
    if (GameData::instance) GameData::instance->AchieveComplete(AchieveType::UnlockLevel, 1);
  }
  info.GameState = 0;
  ControlEndgame::win = true;
  BackDeviceGame::status = BackDeviceGame::kBusy;
  SetShown(panelEndgame, true);
}

Routine GameControll::ObjectMoveUp() {
  if (!ObjectPooling) co_return;
  co_await Core::PushBack(*this);
  slMoveNext -= 4;
  // Three rows, not four: the rows pushed back that were never spawned stay to come.
  if (loaded > kVisibleCells - 1) loaded -= 3 * kColumns;
  Core::ShowWarningArea(*this);
  NowLevel().GameState = 1;
  SaveGame();
}

// ---- Bottom-line queries ----

std::vector<ObjectPooler*> GameControll::BrickPoolsBottomOrder() { return Core::BrickPoolsBottomOrder(); }

float GameControll::GetLastLineY() { return Core::GetLastLineY(); }

void GameControll::SetLastLineItem(ObjectPooler* opm, float posY) { Core::SetLastLineItem(*this, opm, posY); }

// ---- The continue's alternatives ----

void GameControll::FinishAds() {
  SetShown(panelEndgame, false);
  SetShown(panelContinue, false);
  SetShown(dangreous, false);
  shotBall = false;
  CheckGameEndFail::checkWatchedVideos = true;
  BackDeviceGame::status = BackDeviceGame::kPlaying;
  stepRoutine_ = StartCoroutine(ObjectMoveUp());
  RefreshMissionBtn();
}

void GameControll::SkipAds() {
  ControlEndgame::win = false;
  SetShown(panelEndgame, true);
  SetShown(dangreous, false);
}
