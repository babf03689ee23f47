// GameControll: the turn. The volley, the speed-ups, the ball-count labels, the end of a turn,
// the step of the board, the win, the push-back after a continue and the bottom-line queries.
#include <algorithm>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "play/BallControll.h"
#include "play/CheckGameEndFail.h"
#include "play/GameControll.h"
#include "play/MoveTowards.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlainEndPanel.h"

using engine::GameObject;
using engine::Routine;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kReleaseSpacing = 0.08f;  // seconds between two balls of a volley, at least
constexpr float kFirstSpeedUp = 5.f;
constexpr float kSecondSpeedUp = 7.f;
constexpr float kStepWait = 0.3f;
constexpr float kStepSpeed = 3.f;  // units per second
constexpr float kPushBackWait = 0.5f;
constexpr float kPushBackSpeed = 4.5f;
constexpr int kBrickLayerMask = 1024;

// Game time as the fixed step sees it: the volley routine runs at the fixed step's routine point.
float GameTime() { return engine::Time::inFixedTimeStep() ? engine::Time::fixedTime() : engine::Time::time(); }

std::string CountText(int levelBalls, int extra) { return "x" + std::to_string(levelBalls) + "+" + std::to_string(extra); }

}  // namespace

int GameControll::ExtraBalls() { return skillBall + otherBall + adRewardBall + vipAddBall; }

int GameControll::VolleySize() { return levelBall + ExtraBalls(); }

// ---- The volley ----

Routine GameControll::ShootBall() {
  while (shotBall) {
    if (ballShooted < totalBallNow && GameTime() - previousTime > kReleaseSpacing) {
      ReleaseBall();
      ++ballShooted;
      previousTime = GameTime();
    }
    if (ballShooted == totalBallNow) {
      shotBall = false;
      SetShown(ballImageStart, false);
    }
    co_await engine::WaitForFixedUpdate{};
  }
}

void GameControll::ReleaseBall() {
  ObjectPoolerManager* pools = ObjectPoolerManager::Instance.get();
  if (!pools || !pools->ballPooler) return;
  GameObject* ball = pools->ballPooler->GetPooledObject();
  if (GameData::instance) {
    if (auto* renderer = ball->GetComponentInChildren<engine::SpriteRenderer>(true))
      renderer->sprite = engine::Sprite::Whole(engine::Resources::LoadTexture("Sprites/" + GameData::instance->GetCurBallShape()));
  }
  ball->transform().SetPosition(posSpawnBall);
  BallControll::direction = direction;
  ball->SetActive(true);
}

Routine GameControll::Duplicated() {
  co_await engine::WaitSeconds{kFirstSpeedUp};
  if (!ballEnd) {
    eventX2.Raise();
    SetShown(x2, true);
  }
  BallControll::duplicate = 2;
  if (instane) SetText(instane->txtDuplicate, "x2.0");
  StartCoroutine(Duplicated2());
}

Routine GameControll::Duplicated2() {
  co_await engine::WaitSeconds{kSecondSpeedUp};
  if (!ballEnd) {
    eventX2.Raise();
    SetShown(x2, true);
  }
  BallControll::duplicate = 4;
  if (instane) SetText(instane->txtDuplicate, "x4.0");
}

// ---- Launch point and labels ----

void GameControll::SetPosBallFirst(Vector2 pos) {
  posBallFirst = pos;
  if (ballImageEnd) {
    ballImageEnd->transform().SetPosition(pos);
    ballImageEnd->SetActive(true);
  }
}

void GameControll::SetStartTextBall() {
  if (!txtSllBallStart) return;
  const int extra = ExtraBalls();
  txtSllBallStart->text = extra <= 0 ? "x" + std::to_string(levelBall) : CountText(levelBall, extra);
}

void GameControll::SetTextBall() {
  if (!txtSllBallEnd) return;
  const int shown = BallControll::ballEndShow;
  txtSllBallEnd->text = levelBall >= shown ? "x" + std::to_string(shown) : CountText(levelBall, shown - levelBall);
}

void GameControll::FixedUpdate() {
  if (!needUpdateTxt) return;
  if (txtSllBallStart) txtSllBallStart->text = CountText(levelBall, ExtraBalls());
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

bool GameControll::AreaHoldsBricks() {
  const Vector2 size = boxCheckAll ? boxCheckAll->size() : Vector2{};
  hits = engine::Physics2D::BoxCastAll(transform().position(), size, 0, Vector2::zero(), 0, kBrickLayerMask);
  return !hits.empty();
}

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
  engine::Transform& board = ObjectPooling->transform();
  const Vector3 target = board.position() - Vector3(vectorUnit);
  co_await engine::WaitSeconds{kStepWait};
  while (board.position() != target) {
    board.SetPosition(MoveTowards(board.position(), target, kStepSpeed * engine::Time::deltaTime()));
    co_await engine::WaitForFrame{};
  }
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

void GameControll::SpawnNextRow() {
  const int count = static_cast<int>(keys.size());
  if (loaded >= count) return;
  const int end = std::min(loaded + kColumns, count);
  for (int n = 0; loaded + n < end; ++n) SpawnCell(loaded + n, posSpawnItem[kVisibleCells - kColumns + n]);
  loaded = end;
}

void GameControll::Win() {
  MsgNowLevel& info = NowLevel();
  if (levelPlaying >= info.LevelUnlock) {
    info.LevelUnlock = levelPlaying + 1;
    if (GameData::instance) GameData::instance->AchieveComplete(AchieveType::UnlockLevel, 1);
  }
  info.GameState = 0;
  PlainEndPanel::win = true;
  SetShown(panelEndgame, true);
}

Routine GameControll::ObjectMoveUp() {
  if (!ObjectPooling) co_return;
  engine::Transform& board = ObjectPooling->transform();
  const Vector3 target = board.position() + Vector3(vectorUnit * 4);
  co_await engine::WaitSeconds{kPushBackWait};
  while (board.position() != target) {
    board.SetPosition(MoveTowards(board.position(), target, kPushBackSpeed * engine::Time::deltaTime()));
    if (board.position() == target) break;
    co_await engine::WaitForFrame{};
  }
  slMoveNext -= 4;
  // Three rows, not four: the rows pushed back that were never spawned stay to come.
  if (loaded > kVisibleCells - 1) loaded -= 3 * kColumns;
  if (dangreous)
    if (engine::Transform* area = dangreous->transform().parent()) area->gameObject().SetActive(true);
  NowLevel().GameState = 1;
  SaveGame();
}

// ---- Bottom-line queries ----

std::vector<ObjectPooler*> GameControll::BrickPoolsBottomOrder() {
  ObjectPoolerManager* m = ObjectPoolerManager::Instance.get();
  if (!m) return {};
  return {m->squarePooler.get(),
          m->triangleBottomLeftPooler.get(),
          m->triagleTopRightPooler.get(),
          m->triagleBottomRightPooler.get(),
          m->triagleTopLeftPooler.get(),
          m->squareHorizontalBomPooler.get(),
          m->squareVerticalBomPooler.get(),
          m->squareCrossBomPooler.get(),
          m->squareSquareBomPooler.get()};
}

float GameControll::GetLastLineY() {
  float lowest = 100;
  for (ObjectPooler* pool : BrickPoolsBottomOrder())
    if (pool)
      for (GameObject* brick : pool->ActiveObjects()) lowest = std::min(lowest, brick->transform().position().y);
  return lowest;
}

void GameControll::SetLastLineItem(ObjectPooler* opm, float posY) {
  if (!opm) return;
  for (GameObject* object : opm->ActiveObjects()) {
    const Vector3 p = object->transform().position();
    for (int c = 0; c < kColumns && c < static_cast<int>(posSpawnItem.size()); ++c) {
      if (p.x == posSpawnItem[c].x && p.y <= posY) {
        lastLineItem[c] = object;
        break;
      }
    }
  }
}

// ---- The continue's alternatives ----

void GameControll::FinishAds() {
  SetShown(panelEndgame, false);
  SetShown(panelContinue, false);
  SetShown(dangreous, false);
  shotBall = false;
  CheckGameEndFail::checkWatchedVideos = true;
  stepRoutine_ = StartCoroutine(ObjectMoveUp());
  RefreshMissionBtn();
}

void GameControll::SkipAds() {
  PlainEndPanel::win = false;
  SetShown(panelEndgame, true);
  SetShown(dangreous, false);
}
