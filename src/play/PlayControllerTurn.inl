#pragma once
// PlayController: the board lists and the spawning of cells, the volley and its speed-ups, the
// launch point and its labels, the brick search, the board's step and push-back, the bottom-line
// queries, the continue's alternatives, the brick points and the booster badges.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "config/Configure.h"
#include "content/LevelMapText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiText.h"
#include "play/BackDeviceGame.h"
#include "play/BallControll.h"
#include "play/CheckGameEndFail.h"
#include "play/Item.h"
#include "play/ItemLaser.h"
#include "play/ItemPlusBall.h"
#include "play/ItemXoay.h"
#include "play/MoveTowards.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlayController.h"
#include "player/GameData.h"

namespace {

constexpr float kReleaseSpacing = 0.08f;  // seconds between two balls of a volley, at least
constexpr float kFirstSpeedUp = 5.f;
constexpr float kSecondSpeedUp = 7.f;
constexpr float kStepWait = 0.3f;
constexpr float kStepSpeed = 3.f;  // units per second
constexpr float kPushBackWait = 0.5f;
constexpr float kPushBackSpeed = 4.5f;
constexpr int kPushBackRows = 4;
constexpr int kBrickLayerMask = 1024;

// Game time as the fixed step sees it: the volley routine runs at the fixed step's routine point.
float GameTime() { return engine::Time::inFixedTimeStep() ? engine::Time::fixedTime() : engine::Time::time(); }

std::string FloatText(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

// Moves the board holder to target at speed units per second, one move per frame; with
// arriveInFrame the routine ends in the frame of arrival instead of the frame after it.
engine::Routine MoveBoard(engine::Transform& board, engine::Vector3 target, float speed, bool arriveInFrame) {
  while (board.position() != target) {
    board.SetPosition(MoveTowards(board.position(), target, speed * engine::Time::deltaTime()));
    if (arriveInFrame && board.position() == target) break;
    co_await engine::WaitForFrame{};
  }
}

// Waits whole fixed steps for `seconds` of game time: a speed-up then falls on the same step of the
// volley at any frame rate, held or not, so it never changes a ball's path.
engine::Routine WaitFixedSeconds(float seconds) {
  const int steps = static_cast<int>(std::lround(seconds / engine::Time::fixedDeltaTime()));
  for (int n = 0; n < steps; ++n) co_await engine::WaitForFixedUpdate{};
}

// The sum held to the int range: scores and their steps stop at the top instead of wrapping.
int SaturatingAdd(int a, int b) { return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX)); }

}  // namespace

// ---- The board lists and the cells ----

template <class C>
int PlayController<C>::CountBricks(const std::vector<int32_t>& keys) {
  return static_cast<int>(std::count_if(keys.begin(), keys.end(), [](int32_t code) { return code != 0; }));
}

template <class C>
void PlayController<C>::GetDataKeys() {
  keys = LevelMapText::ParseReversedList(valueData[0]);
  totalBricks = CountBricks(keys);
}

template <class C>
void PlayController<C>::GetDataValues() {
  values = LevelMapText::ParseReversedList(valueData[1]);
}

template <class C>
std::string PlayController<C>::SnapshotText(const std::vector<int32_t>& list, int slMoveNext) {
  std::string text;
  const int n = static_cast<int>(list.size());
  const int s = slMoveNext * BoardGeometry::kColumns;
  for (int i = n - 1; i >= s; --i) {
    if (i != n - 1) text += ',';
    text += i < 0 ? "0" : std::to_string(list[i]);
  }
  return text;
}

template <class C>
void PlayController<C>::GetPositionSpawnItem() {
  posSpawnItem.clear();
  for (int r = 0; r < BoardGeometry::kColumns; ++r)
    for (int col = 0; col < BoardGeometry::kColumns; ++col)
      posSpawnItem.push_back(
          {Xstart - static_cast<float>(col) * (Xspace + 1), Ystart + static_cast<float>(r) * (Yspace + 1)});
}

template <class C>
void PlayController<C>::SpawnItemFirst() {
  const int count = static_cast<int>(keys.size());
  loaded = count > BoardGeometry::kVisibleCells - 1 ? BoardGeometry::kVisibleCells : count;
  for (int i = 0; i < loaded; ++i) SpawnCell(i, posSpawnItem[i]);
}

template <class C>
bool PlayController<C>::SpawnCell(int index, engine::Vector2 position) {
  ObjectPoolerManager* pools = ObjectPoolerManager::Instance.get();
  ObjectPooler* pool = pools ? pools->PoolForCode(keys[index]) : nullptr;
  if (!pool) return false;
  const int code = keys[index];
  engine::GameObject* object = pool->GetPooledObject();
  object->transform().SetPosition(position);
  if (code >= 1 && code <= 10) {
    if (Item* item = object->GetComponent<Item>()) {
      item->value = code == 2 ? 2 * values[index] : values[index];
      item->stt = index;
    }
  } else if (code == 21) {
    if (values[index] == 0) values[index] = 1;
    if (ItemPlusBall* pickup = object->GetComponent<ItemPlusBall>()) {
      pickup->value = values[index];
      pickup->stt = index;
    }
  } else if (code == 24) {
    if (ItemXoay* spinner = object->GetComponent<ItemXoay>()) spinner->stt = index;
  } else if (ItemLaser* laser = object->GetComponent<ItemLaser>()) {
    laser->stt = index;
  }
  object->SetActive(true);
  return true;
}

template <class C>
void PlayController<C>::SpawnNextRow() {
  const int count = static_cast<int>(keys.size());
  if (loaded >= count) return;
  const int end = std::min(loaded + BoardGeometry::kColumns, count);
  for (int n = 0; loaded + n < end; ++n)
    SpawnCell(loaded + n, posSpawnItem[BoardGeometry::kVisibleCells - BoardGeometry::kColumns + n]);
  loaded = end;
}

template <class C>
void PlayController<C>::ShowStartEffect() {
  if (!ObjectPoolerManager::Instance || !ObjectPoolerManager::Instance->effectStartPooler) return;
  engine::GameObject* effect = ObjectPoolerManager::Instance->effectStartPooler->GetPooledObject();
  effect->transform().SetPosition({0, 0, 0});
  effect->SetActive(true);
}

// ---- The volley ----

template <class C>
engine::Routine PlayController<C>::ShootBall() {
  while (shotBall) {
    if (ballShooted < totalBallNow && GameTime() - previousTime > kReleaseSpacing) {
      ObjectPoolerManager* pools = ObjectPoolerManager::Instance.get();
      if (pools && pools->ballPooler) {
        engine::GameObject* ball = pools->ballPooler->GetPooledObject();
        if (GameData::instance)
          if (auto* renderer = ball->GetComponentInChildren<engine::SpriteRenderer>(true))
            renderer->sprite = engine::Sprite::Whole(
                engine::Resources::LoadTexture("Sprites/" + GameData::instance->GetCurBallShape()));
        ball->transform().SetPosition(posSpawnBall);
        BallControll::direction = direction;
        ball->SetActive(true);
      }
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

template <class C>
engine::Routine PlayController<C>::Duplicated() {
  co_await WaitFixedSeconds(kFirstSpeedUp);
  if (!ballEnd) {
    eventX2.Raise();
    SetShown(x2, true);
  }
  BallControll::duplicate = 2;
  if (instane) SetText(instane->txtDuplicate, "x2.0");
  StartCoroutine(Duplicated2());
}

template <class C>
engine::Routine PlayController<C>::Duplicated2() {
  co_await WaitFixedSeconds(kSecondSpeedUp);
  if (!ballEnd) {
    eventX2.Raise();
    SetShown(x2, true);
  }
  BallControll::duplicate = 4;
  if (instane) SetText(instane->txtDuplicate, "x4.0");
}

template <class C>
void PlayController<C>::ResetSpeedUp() {
  BallControll::duplicate = 1;
  SetText(txtDuplicate, "x1.0");
  ReleaseHold();
}

template <class C>
void PlayController<C>::HoldVolley() {
  if (ballEnd || holding_) return;
  heldScale_ = engine::Time::timeScale() * kHoldSpeed;
  engine::Time::SetTimeScale(heldScale_);
  holding_ = true;
}

template <class C>
void PlayController<C>::ReleaseHold() {
  if (!holding_) return;
  holding_ = false;
  if (engine::Time::timeScale() == heldScale_) engine::Time::SetTimeScale(heldScale_ / kHoldSpeed);
}

template <class C>
void PlayController<C>::Launch() {
  down = false;
  LaunchVolley();
}

template <class C>
void PlayController<C>::LaunchVolley() {
  // A volley cut short (a retry, the menu, a recall) must not hand its speed-up to this one.
  ResetSpeedUp();
  EnableGuide(false);
  endTurn = false;
  SetShown(groupBallComeBack, true);
  SetShown(groupShootBall, false);
  if (txtSllBallStart) txtSllBallStart->gameObject().SetActive(false);
  SetShown(dangreous, false);
  StartCoroutine(Duplicated());
  posSpawnBall = posBallFirst;
  totalBallNow = VolleySize();
  previousTime = engine::Time::time();
  HideMarkers();
  ballEnd = false;
  ballShooted = 0;
  BallControll::ballEnd = 0;
  BallControll::ballEndShow = 0;
  shotBall = true;
  StartCoroutine(ShootBall());
}

// ---- The launch point and the labels ----

template <class C>
void PlayController<C>::SetPosBallFirst(engine::Vector2 pos) {
  posBallFirst = pos;
  if (ballImageEnd) {
    ballImageEnd->transform().SetPosition(pos);
    ballImageEnd->SetActive(true);
  }
}

template <class C>
std::string PlayController<C>::CountText(int levelBalls, int extra) {
  return "x" + std::to_string(levelBalls) + "+" + std::to_string(extra);
}

template <class C>
int PlayController<C>::ExtraBalls() {
  return skillBall + otherBall + adRewardBall + vipAddBall;
}

template <class C>
int PlayController<C>::VolleySize() {
  return levelBall + ExtraBalls();
}

template <class C>
void PlayController<C>::SetStartTextBall() {
  if (!txtSllBallStart) return;
  const int extra = ExtraBalls();
  txtSllBallStart->text = extra <= 0 ? "x" + std::to_string(levelBall) : CountText(levelBall, extra);
}

template <class C>
void PlayController<C>::SetTextBall() {
  if (!txtSllBallEnd) return;
  const int shown = BallControll::ballEndShow;
  txtSllBallEnd->text = levelBall >= shown ? "x" + std::to_string(shown) : CountText(levelBall, shown - levelBall);
}

template <class C>
void PlayController<C>::ShowBallAtLaunch() {
  if (ballImageStart) ballImageStart->transform().SetPosition(BallControll::posEnd);
  SetStartTextBall();
  SetShown(ballImageStart, true);
  if (txtSllBallStart) txtSllBallStart->gameObject().SetActive(true);
  SetShown(ballImageEnd, false);
}

// ---- The brick search and the board's moves ----

template <class C>
bool PlayController<C>::AreaHoldsBricks() {
  const engine::Vector2 size = boxCheckAll ? boxCheckAll->size() : engine::Vector2{};
  hits = engine::Physics2D::BoxCastAll(transform().position(), size, 0, engine::Vector2::zero(), 0, kBrickLayerMask);
  return !hits.empty();
}

template <class C>
void PlayController<C>::StartStep() {
  stepRoutine_ = StartCoroutine(self().MoveNext());
}

template <class C>
engine::Routine PlayController<C>::StepDown() {
  engine::Transform& board = ObjectPooling->transform();
  const engine::Vector3 target = board.position() - engine::Vector3(vectorUnit);
  co_await engine::WaitSeconds{kStepWait};
  co_await MoveBoard(board, target, kStepSpeed, false);
}

template <class C>
engine::Routine PlayController<C>::PushBack() {
  engine::Transform& board = ObjectPooling->transform();
  const engine::Vector3 target = board.position() + engine::Vector3(vectorUnit * kPushBackRows);
  co_await engine::WaitSeconds{kPushBackWait};
  co_await MoveBoard(board, target, kPushBackSpeed, true);
  slMoveNext -= kPushBackRows;
  // Three rows, not four: the rows pushed back that were never spawned stay to come.
  if (loaded > BoardGeometry::kVisibleCells - 1) loaded -= 3 * BoardGeometry::kColumns;
  ShowWarningArea();
}

template <class C>
void PlayController<C>::ShowWarningArea() {
  if (dangreous)
    if (engine::Transform* area = dangreous->transform().parent()) area->gameObject().SetActive(true);
}

// ---- Bottom-line queries ----

template <class C>
std::vector<ObjectPooler*> PlayController<C>::BrickPoolsBottomOrder() {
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

template <class C>
float PlayController<C>::GetLastLineY() {
  float lowest = 100;
  for (ObjectPooler* pool : BrickPoolsBottomOrder())
    if (pool)
      for (engine::GameObject* brick : pool->ActiveObjects())
        lowest = std::min(lowest, brick->transform().position().y);
  return lowest;
}

template <class C>
void PlayController<C>::SetLastLineItem(ObjectPooler* opm, float posY) {
  if (!opm) return;
  for (engine::GameObject* object : opm->ActiveObjects()) {
    const engine::Vector3 p = object->transform().position();
    for (int col = 0; col < BoardGeometry::kColumns && col < static_cast<int>(posSpawnItem.size()); ++col) {
      if (p.x == posSpawnItem[col].x && p.y <= posY) {
        lastLineItem[col] = object;
        break;
      }
    }
  }
}

// ---- The continue's alternatives ----

template <class C>
void PlayController<C>::FinishAds() {
  SetShown(panelEndgame, false);
  SetShown(panelContinue, false);
  SetShown(dangreous, false);
  shotBall = false;
  CheckGameEndFail::checkWatchedVideos = true;
  BackDeviceGame::status = BackDeviceGame::kPlaying;
  stepRoutine_ = StartCoroutine(self().ObjectMoveUp());
}

template <class C>
void PlayController<C>::SkipAds() {
  SetShown(panelEndgame, true);
  SetShown(dangreous, false);
}

// ---- Score and badges ----

template <class C>
int PlayController<C>::BrickIncrement() {
  const int addition = GameData::instance ? GameData::instance->ScoreAddition : 0;
  return addition * 10 / 100 + 10;
}

template <class C>
int PlayController<C>::CalculateScore() {
  const int points = baseScore;
  // A long board (or a saved score near the top) must not wrap round to a negative score.
  score = SaturatingAdd(score, points);
  baseScore = SaturatingAdd(points, BrickIncrement());
  self().SetStar();
  return points;
}

template <class C>
int PlayController<C>::ThreeStarScore(int number, int totalBricks, bool fixedFirstLevels) {
  int maxScore = 0;
  constexpr int kFixed[] = {30, 60, 270, 550, 780};
  if (fixedFirstLevels && number <= 5) {
    if (number >= 1) maxScore = kFixed[number - 1];
  } else {
    float a = 5, b = 1000;
    if (number <= 9) {
      a = 0.5f;
      b = 10;
    } else if (number <= 19) {
      a = 0.8f;
      b = 20;
    } else if (number <= 49) {
      a = 1;
      b = 50;
    } else if (number <= 99) {
      a = 1.5f;
      b = 100;
    } else if (number <= 499) {
      a = 1.3f;
      b = 100;
    } else if (number <= 999) {
      a = 6;
      b = 1000;
    }
    const float diffLv = a * (static_cast<float>(number) / b);
    engine::Log::Info("diffLv:=" + FloatText(diffLv));
    const float c = static_cast<float>(totalBricks) / (diffLv + 2) + static_cast<float>(number / 100);
    if (c > 0) {
      const int n = static_cast<int>(std::ceil(c));
      maxScore = 5 * n * (n + 1);
    }
  }
  engine::Log::Info("totalBricks:=" + std::to_string(totalBricks));
  engine::Log::Info("maxScore:=" + std::to_string(maxScore));
  return maxScore;
}

template <class C>
void PlayController<C>::FindBadges() {
  for (int k = 0; k < 3; ++k) {
    goodsCountObject[k] = engine::GameObject::FindWithTag("GoodsCount" + std::to_string(k + 1));
    goodsPriceObject[k] = engine::GameObject::FindWithTag("GoodsPrice" + std::to_string(k + 1));
  }
}

template <class C>
void PlayController<C>::RefreshSkill() {
  const std::vector<int>* counts =
      GameData::instance && GameData::instance->playerData ? &GameData::instance->playerData->GoodsCount : nullptr;
  for (int i = 0; i < Configure::GOODS_MAX_COUNT; ++i) {
    const int count = counts && i < static_cast<int>(counts->size()) ? (*counts)[i] : 0;
    if (engine::GameObject* badge = goodsCountObject[i].get()) {
      if (auto* text = badge->GetComponent<engine::UiText>()) text->text = "x" + std::to_string(count);
      badge->SetActive(count > 0);
    }
    if (engine::GameObject* price = goodsPriceObject[i].get()) {
      if (engine::Transform* parent = price->transform().parent()) parent->gameObject().SetActive(count < 1);
      if (auto* text = price->GetComponent<engine::UiText>()) text->text = std::to_string(Configure::goodsPrice[i]);
    }
  }
}
