/*
 * Turns a controller's key and value lists into pooled board objects, aims and fires a volley,
 * moves the board between turns and works out scores and booster badges. All state sits in the
 * controller, in its statics and in the statics of BallControll. SpawnItemFirst and SpawnNextRow
 * share the cursor loaded, and both need GetPositionSpawnItem to have filled posSpawnItem. A press
 * writes direction and pointDim through TraceGuide, a drag updates them, and Launch fixes the
 * start point and ball count before it starts ShootBall and Duplicated. The bottom-line functions
 * work as a pair: GetLastLineY gives the height that SetLastLineItem filters by.
 */
#include "play/PlayCore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/AchieveType.h"
#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiText.h"
#include "play/BallControll.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/Item.h"
#include "play/ItemLaser.h"
#include "play/ItemPlusBall.h"
#include "play/ItemXoay.h"
#include "play/MoveTowards.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "player/GameData.h"

using engine::GameObject;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Routine;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kColumns = 9;
constexpr int kVisibleCells = 81;
// The gap is tested once per fixed step, so the real spacing is rounded up to a whole number of
// steps.
constexpr float kReleaseSpacing = 0.08f;  // seconds between two balls of a volley, at least
constexpr float kFirstSpeedUp = 5.f;
constexpr float kSecondSpeedUp = 7.f;
constexpr float kStepWait = 0.3f;
constexpr float kStepSpeed = 3.f;  // units per second
constexpr float kPushBackWait = 0.5f;
constexpr float kPushBackSpeed = 4.5f;
constexpr int kPushBackRows = 4;
// Bit 10, the same value as PlayLayers::kBrickMask; the two must change together.
constexpr int kBrickLayerMask = 1024;
constexpr float kGuideLength = 50.f;
constexpr int kGuideMask = 65536;    // layer 16: the guide's surfaces
constexpr float kLowestAim = -6.3f;  // presses at or below this height do not aim
// While dragging, the third guide segment is drawn when the second hit lies above this height.
constexpr float kLowestThirdBounce = -6.32f;

// Game time as the fixed step sees it: the volley routine runs at the fixed step's routine point.
float GameTime() { return engine::Time::inFixedTimeStep() ? engine::Time::fixedTime() : engine::Time::time(); }

void EnableLine(const engine::Handle<engine::LineRenderer>& line, bool on) {
  if (line) line->SetEnabled(on);
}

void ShowMarker(const engine::Handle<GameObject>& marker, Vector2 at) {
  if (!marker) return;
  marker->transform().SetPosition(at);
  marker->SetActive(true);
}

Vector2 PointerWorld() { return engine::Input::ScreenToWorld(engine::Input::mousePosition()); }

// %g keeps up to six significant digits and drops trailing zeros: 0.4 gives "0.4", where
// std::to_string would give "0.400000".
std::string FloatText(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

// Moves the board holder to target at speed units per second, one move per frame; with
// arriveInFrame the routine ends in the frame of arrival instead of the frame after it.
Routine MoveBoard(engine::Transform& board, Vector3 target, float speed, bool arriveInFrame) {
  // The loop ends when the position compares equal to target, so the last step has to land on it
  // and not pass it.
  while (board.position() != target) {
    board.SetPosition(MoveTowards(board.position(), target, speed * engine::Time::deltaTime()));
    // Without this break the arrival would be noticed after one more wait, a frame later.
    if (arriveInFrame && board.position() == target) break;
    co_await engine::WaitForFrame{};
  }
}

}  // namespace

// ---- Small helpers ----

template <class C>
std::string PlayCore<C>::Tr(const std::string& text) {
  // Without a Configure instance the text passes through untranslated.
  return Configure::instance ? Configure::instance->GetLanguageTxt(text) : text;
}

template <class C>
void PlayCore<C>::SetShown(const engine::Handle<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class C>
void PlayCore<C>::SetText(const engine::Handle<engine::UiText>& label, const std::string& text) {
  if (label) label->text = text;
}

// ---- Board ----

template <class C>
void PlayCore<C>::GetPositionSpawnItem(C& c) {
  // Cleared first, so a second call rebuilds the grid instead of appending to it. Cells are stored
  // row by row, with index r * 9 + col: index 10 is row 1, column 1. SpawnNextRow and
  // SetLastLineItem rely on this order.
  c.posSpawnItem.clear();
  for (int r = 0; r < kColumns; ++r)
    for (int col = 0; col < kColumns; ++col)
      c.posSpawnItem.push_back(
          {c.Xstart - static_cast<float>(col) * (c.Xspace + 1), c.Ystart + static_cast<float>(r) * (c.Yspace + 1)});
}

template <class C>
void PlayCore<C>::SpawnItemFirst(C& c) {
  const int count = static_cast<int>(c.keys.size());
  // The smaller of the list length and 81: 200 keys load 81 cells, 40 keys load 40. From here on,
  // loaded is the index of the next key to spawn.
  c.loaded = count > kVisibleCells - 1 ? kVisibleCells : count;
  for (int i = 0; i < c.loaded; ++i) SpawnCell(c, i, c.posSpawnItem[i]);
}

template <class C>
bool PlayCore<C>::SpawnCell(C& c, int index, Vector2 position) {
  ObjectPoolerManager* pools = ObjectPoolerManager::Instance.get();
  ObjectPooler* pool = pools ? pools->PoolForCode(c.keys[index]) : nullptr;
  // A code without a pool leaves its place empty. The spawning loops ignore the result and move
  // on, so the cell still counts as loaded.
  if (!pool) return false;
  const int code = c.keys[index];
  GameObject* object = pool->GetPooledObject();
  object->transform().SetPosition(position);
  if (code >= 1 && code <= 10) {
    if (Item* item = object->GetComponent<Item>()) {
      // Code 2 carries double the listed value: 15 in the list gives a brick of 30, while the list
      // keeps 15.
      item->value = code == 2 ? 2 * c.values[index] : c.values[index];
      item->stt = index;
    }
  } else if (code == 21) {
    // A pickup listed with 0 is worth 1. The correction is written back to the list, so the list
    // and the pickup agree.
    if (c.values[index] == 0) c.values[index] = 1;
    if (ItemPlusBall* pickup = object->GetComponent<ItemPlusBall>()) {
      pickup->value = c.values[index];
      pickup->stt = index;
    }
  } else if (code == 24) {
    // Spinners, like lasers below, have no value to receive; they get just their index in the
    // lists.
    if (ItemXoay* spinner = object->GetComponent<ItemXoay>()) spinner->stt = index;
  } else if (ItemLaser* laser = object->GetComponent<ItemLaser>()) {
    laser->stt = index;
  }
  // Activation comes last, so whatever runs on it already finds the position, value and index of
  // this cell and not those of the object's previous use.
  object->SetActive(true);
  return true;
}

template <class C>
void PlayCore<C>::SpawnNextRow(C& c) {
  const int count = static_cast<int>(c.keys.size());
  if (c.loaded >= count) return;
  // The last row may be short. With 100 keys and loaded at 81, the calls spawn cells 81 to 89,
  // then 90 to 98, then cell 99 alone; after that they do nothing.
  const int end = std::min(c.loaded + kColumns, count);
  // Positions 72 to 80 are the last row of the grid; n restarts at 0, so each new row fills from
  // column 0.
  for (int n = 0; c.loaded + n < end; ++n) SpawnCell(c, c.loaded + n, c.posSpawnItem[kVisibleCells - kColumns + n]);
  c.loaded = end;
}

template <class C>
void PlayCore<C>::ShowStartEffect() {
  if (!ObjectPoolerManager::Instance || !ObjectPoolerManager::Instance->effectStartPooler) return;
  GameObject* effect = ObjectPoolerManager::Instance->effectStartPooler->GetPooledObject();
  effect->transform().SetPosition({0, 0, 0});
  effect->SetActive(true);
}

template <class C>
int PlayCore<C>::CountBricks(const std::vector<int32_t>& keys) {
  // Pickups, spinners and lasers have non-zero codes too, so they are part of this count.
  return static_cast<int>(std::count_if(keys.begin(), keys.end(), [](int32_t code) { return code != 0; }));
}

// ---- The volley ----

template <class C>
Routine PlayCore<C>::ShootBall(C& c) {
  // Clearing shotBall from outside ends the volley early, which is how the recall in PlaySkill
  // keeps the remaining balls back.
  while (c.shotBall) {
    // Launch sets previousTime to the launch time, so the first ball also waits for more than 0.08
    // s.
    if (c.ballShooted < c.totalBallNow && GameTime() - c.previousTime > kReleaseSpacing) {
      ObjectPoolerManager* pools = ObjectPoolerManager::Instance.get();
      if (pools && pools->ballPooler) {
        GameObject* ball = pools->ballPooler->GetPooledObject();
        if (GameData::instance)
          if (auto* renderer = ball->GetComponentInChildren<engine::SpriteRenderer>(true))
            renderer->sprite = engine::Sprite::Whole(
                engine::Resources::LoadTexture("Sprites/" + GameData::instance->GetCurBallShape()));
        ball->transform().SetPosition(c.posSpawnBall);
        // The direction is a static of BallControll and is set before the ball is activated, so
        // the ball can read it from its first moment.
        BallControll::direction = c.direction;
        ball->SetActive(true);
      }
      // Counted even when there is no ball pool; otherwise the volley would never reach
      // totalBallNow and the loop would not end.
      ++c.ballShooted;
      c.previousTime = GameTime();
    }
    // A volley of 0 balls matches on the first pass and ends there.
    if (c.ballShooted == c.totalBallNow) {
      c.shotBall = false;
      SetShown(c.ballImageStart, false);
    }
    co_await engine::WaitForFixedUpdate{};
  }
}

template <class C>
Routine PlayCore<C>::Duplicated(C& c) {
  co_await engine::WaitSeconds{kFirstSpeedUp};
  // A volley that is already over gets neither the event nor the x2 picture; the multiplier and
  // its label below are set regardless.
  if (!c.ballEnd) {
    C::eventX2.Raise();
    SetShown(c.x2, true);
  }
  BallControll::duplicate = 2;
  if (C::instane) SetText(C::instane->txtDuplicate, "x2.0");
  // Started after the first wait, so the second stage's 7 s count from here and end 12 s after the
  // launch.
  c.StartCoroutine(Duplicated2(c));
}

template <class C>
Routine PlayCore<C>::Duplicated2(C& c) {
  co_await engine::WaitSeconds{kSecondSpeedUp};
  if (!c.ballEnd) {
    C::eventX2.Raise();
    SetShown(c.x2, true);
  }
  BallControll::duplicate = 4;
  if (C::instane) SetText(C::instane->txtDuplicate, "x4.0");
}

// ---- Launch point and labels ----

template <class C>
void PlayCore<C>::SetPosBallFirst(C& c, Vector2 pos) {
  // Kept apart from posSpawnBall, which ShootBall releases from: a new landing point set during a
  // volley does not move the start of the balls still to leave.
  c.posBallFirst = pos;
  if (c.ballImageEnd) {
    c.ballImageEnd->transform().SetPosition(pos);
    c.ballImageEnd->SetActive(true);
  }
}

template <class C>
std::string PlayCore<C>::CountText(int levelBalls, int extra) {
  return "x" + std::to_string(levelBalls) + "+" + std::to_string(extra);
}

template <class C>
int PlayCore<C>::ExtraBalls() {
  // These four are statics of the controller class, so they can be read and changed without a live
  // controller.
  return C::skillBall + C::otherBall + C::adRewardBall + C::vipAddBall;
}

template <class C>
int PlayCore<C>::VolleySize() {
  return C::levelBall + ExtraBalls();
}

template <class C>
void PlayCore<C>::SetStartTextBall(C& c) {
  if (!c.txtSllBallStart) return;
  const int extra = ExtraBalls();
  // With 10 level balls and 3 extra the label reads "x10+3"; with no extra it reads "x10".
  c.txtSllBallStart->text = extra <= 0 ? "x" + std::to_string(C::levelBall) : CountText(C::levelBall, extra);
}

template <class C>
void PlayCore<C>::SetTextBall(C& c) {
  if (!c.txtSllBallEnd) return;
  const int shown = BallControll::ballEndShow;
  // The level's balls are counted first and the surplus is shown as extra. With levelBall 10, a
  // count of 7 reads "x7" and a count of 13 reads "x10+3".
  c.txtSllBallEnd->text =
      C::levelBall >= shown ? "x" + std::to_string(shown) : CountText(C::levelBall, shown - C::levelBall);
}

template <class C>
void PlayCore<C>::ShowBallAtLaunch(C& c) {
  if (c.ballImageStart) c.ballImageStart->transform().SetPosition(BallControll::posEnd);
  c.SetStartTextBall();
  SetShown(c.ballImageStart, true);
  if (c.txtSllBallStart) c.txtSllBallStart->gameObject().SetActive(true);
  SetShown(c.ballImageEnd, false);
}

template <class C>
void PlayCore<C>::Launch(C& c) {
  EnableGuide(c, false);
  c.endTurn = false;
  c.down = false;
  SetShown(c.groupBallComeBack, true);
  SetShown(c.groupShootBall, false);
  if (c.txtSllBallStart) c.txtSllBallStart->gameObject().SetActive(false);
  SetShown(c.dangreous, false);
  if (C::instane) SetText(C::instane->txtDuplicate, "x1.0");
  c.StartCoroutine(c.Duplicated());
  // Fixes the release point for the whole volley, since posBallFirst may be replaced by the next
  // landing point while balls are still leaving.
  c.posSpawnBall = c.posBallFirst;
  // The size is taken once, so extra balls gained during this volley count from the next launch.
  c.totalBallNow = VolleySize();
  c.previousTime = engine::Time::time();
  HideMarkers(c);
  c.ballEnd = false;
  // The counters and shotBall have to be reset before ShootBall starts: its loop does not run
  // while shotBall is false, and an old ballShooted equal to totalBallNow would end the volley
  // without a ball.
  c.ballShooted = 0;
  BallControll::ballEnd = 0;
  BallControll::ballEndShow = 0;
  c.shotBall = true;
  c.StartCoroutine(c.ShootBall());
}

// ---- The brick search and the board's moves ----

template <class C>
bool PlayCore<C>::AreaHoldsBricks(C& c) {
  // Without a box collider the size is zero, which shrinks the search to the controller's own
  // position.
  const Vector2 size = c.boxCheckAll ? c.boxCheckAll->size() : Vector2{};
  c.hits = Physics2D::BoxCastAll(c.transform().position(), size, 0, Vector2::zero(), 0, kBrickLayerMask);
  return !c.hits.empty();
}

template <class C>
Routine PlayCore<C>::StepDown(C& c) {
  engine::Transform& board = c.ObjectPooling->transform();
  // The target is taken before the wait, so the step is measured from where the board stood when
  // the routine started. The board reference is held across the waits, so the board must outlive
  // the routine.
  const Vector3 target = board.position() - Vector3(c.vectorUnit);
  co_await engine::WaitSeconds{kStepWait};
  co_await MoveBoard(board, target, kStepSpeed, false);
}

template <class C>
Routine PlayCore<C>::PushBack(C& c) {
  engine::Transform& board = c.ObjectPooling->transform();
  // With a vectorUnit one unit high the board rises 4 units, which takes about 0.9 s at 4.5 units
  // per second after the wait.
  const Vector3 target = board.position() + Vector3(c.vectorUnit * kPushBackRows);
  co_await engine::WaitSeconds{kPushBackWait};
  co_await MoveBoard(board, target, kPushBackSpeed, true);
}

template <class C>
void PlayCore<C>::ShowWarningArea(C& c) {
  if (c.dangreous)
    if (engine::Transform* area = c.dangreous->transform().parent()) area->gameObject().SetActive(true);
}

// ---- Bottom-line queries ----

template <class C>
std::vector<ObjectPooler*> PlayCore<C>::BrickPoolsBottomOrder() {
  ObjectPoolerManager* m = ObjectPoolerManager::Instance.get();
  if (!m) return {};
  // Entries may be null, so callers check each one. The order matters to SetLastLineItem: when two
  // bricks claim a column, the one from the later pool stays.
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
float PlayCore<C>::GetLastLineY() {
  // The starting value doubles as the answer for an empty board. Bricks at heights 2, -1 and 3
  // give -1.
  float lowest = 100;
  for (ObjectPooler* pool : BrickPoolsBottomOrder())
    if (pool)
      for (GameObject* brick : pool->ActiveObjects()) lowest = std::min(lowest, brick->transform().position().y);
  return lowest;
}

template <class C>
void PlayCore<C>::SetLastLineItem(C& c, ObjectPooler* opm, float posY) {
  if (!opm) return;
  for (GameObject* object : opm->ActiveObjects()) {
    const Vector3 p = object->transform().position();
    // The first nine positions are row 0, whose x values stand for all columns. The size check
    // covers a grid that has not been filled yet.
    for (int col = 0; col < kColumns && col < static_cast<int>(c.posSpawnItem.size()); ++col) {
      // The x values must be exactly equal, so a brick shifted sideways belongs to no column. With
      // posY from GetLastLineY, only bricks on the lowest line pass the height test.
      if (p.x == c.posSpawnItem[col].x && p.y <= posY) {
        c.lastLineItem[col] = object;
        break;
      }
    }
  }
}

// ---- The guide and the touch aim ----

template <class C>
Vector2 PlayCore<C>::Reflect(Vector2 v, Vector2 normal) {
  // The normal must have length 1. For v (1, -1) and normal (0, 1) the dot product is -1, so the
  // result is (1, -1) + (0, 2) = (1, 1).
  return v - normal * (2 * Vector2::Dot(v, normal));
}

template <class C>
RaycastHit2D PlayCore<C>::GuideRay(Vector2 from, Vector2 along) {
  return Physics2D::Raycast(from, along, kGuideLength, kGuideMask);
}

template <class C>
void PlayCore<C>::SetLine(const engine::Handle<engine::LineRenderer>& line, Vector2 from, Vector2 to) {
  if (!line) return;
  line->SetPositionCount(2);
  line->SetPosition(0, from);
  line->SetPosition(1, to);
}

template <class C>
void PlayCore<C>::EnableGuide(C& c, bool on) {
  EnableLine(c.lineRenderer1, on);
  EnableLine(c.lineRenderer2, on);
  EnableLine(c.lineRenderer3, on);
}

template <class C>
void PlayCore<C>::HideMarkers(C& c) {
  SetShown(c.ballDim, false);
  SetShown(c.ballDim1, false);
  SetShown(c.ballDim2, false);
}

template <class C>
void PlayCore<C>::ApplyGuideMaterial(C& c) {
  const int type = GameData::instance ? GameData::instance->GetAimAssistType() : 0;
  // A type without a material in the list leaves the lines as they are.
  if (type >= 0 && type < static_cast<int>(c.materialAimAssist.size()))
    for (auto* line : {&c.lineRenderer1, &c.lineRenderer2, &c.lineRenderer3})
      if (*line) (*line)->material = c.materialAimAssist[type];
}

template <class C>
void PlayCore<C>::AimAtPointer(C& c) {
  const Vector2 touch = PointerWorld();
  // A press this low returns before down is set, so it does not start a drag.
  if (touch.y <= kLowestAim) return;
  c.direction = (touch - c.posBallFirst).normalized();
  TraceGuide(c, false);
  c.down = true;
}

template <class C>
void PlayCore<C>::TraceGuide(C& c, bool dragging) {
  // The first hit is kept in the controller because PointerDrag reads its height on the next drag
  // event.
  c.pointDim = GuideRay(c.posBallFirst, c.direction);
  EnableLine(c.lineRenderer1, true);
  if (c.lineRenderer1) {
    c.lineRenderer1->SetPositionCount(2);
    c.lineRenderer1->SetPosition(0, c.posBallFirst);
  }
  // With no surface in reach the first segment is drawn at its full 50 units and there is nothing
  // to bounce from.
  if (!c.pointDim) {
    c.endLine = c.posBallFirst + c.direction * kGuideLength;
    if (c.lineRenderer1) c.lineRenderer1->SetPosition(1, c.endLine);
    return;
  }
  const Vector2 first = c.pointDim.point;
  ShowMarker(c.ballDim, first);
  if (c.lineRenderer1) c.lineRenderer1->SetPosition(1, first);
  const Vector2 d2 = Reflect(first - c.posBallFirst, c.pointDim.normal).normalized();
  // The ray starts one unit past the hit, d2 having length 1, so that it does not strike the
  // surface it has just left. The drawn segment still begins at the hit itself.
  c.pointDim1 = GuideRay(first + d2, d2);
  if (!c.pointDim1) {
    EnableLine(c.lineRenderer2, false);
    SetShown(c.ballDim1, false);
    EnableLine(c.lineRenderer3, false);
    SetShown(c.ballDim2, false);
    return;
  }
  const Vector2 second = c.pointDim1.point;
  ShowMarker(c.ballDim1, second);
  EnableLine(c.lineRenderer2, true);
  SetLine(c.lineRenderer2, first, second);
  const Vector2 d3 = Reflect(second - first, c.pointDim1.normal).normalized();
  c.pointDim2 = GuideRay(second + d3, d3);
  // A press draws the third segment whenever there is a third hit; a drag also needs the second
  // hit to be above -6.32.
  if (c.pointDim2 && (!dragging || second.y > kLowestThirdBounce)) {
    ShowMarker(c.ballDim2, c.pointDim2.point);
    EnableLine(c.lineRenderer3, true);
    SetLine(c.lineRenderer3, second, c.pointDim2.point);
  } else {
    EnableLine(c.lineRenderer3, false);
    SetShown(c.ballDim2, false);
  }
}

template <class C>
void PlayCore<C>::PointerDrag(C& c) {
  if (!c.down) return;
  const Vector2 touch = PointerWorld();
  // This tests the height of the last hit, not of the pointer. Once that hit is at or below -6.3
  // the direction stays frozen, and the other branch just refreshes pointDim with a ray towards
  // the pointer. When that ray hits higher up, say at 2, the next drag event aims again.
  if (c.pointDim.point.y > kLowestAim) {
    c.direction = (touch - c.posBallFirst).normalized();
    TraceGuide(c, true);
  } else {
    c.pointDim = Physics2D::Raycast(c.posBallFirst, (touch - c.posBallFirst).normalized(), kGuideLength, c.layerWall);
  }
}

template <class C>
void PlayCore<C>::PointerExit(C& c) {
  // With down cleared, further drag events are ignored until a new press aims.
  c.down = false;
  HideMarkers(c);
  EnableGuide(c, false);
}

template <class C>
void PlayCore<C>::SetBallShape(C& c, const std::string& shape) {
  const engine::Sprite sprite = engine::Sprite::Whole(engine::Resources::LoadTexture("Sprites/" + shape));
  // The array holds pointers to the handles, so one loop serves all five pictures without copying
  // handles.
  for (auto* picture : {&c.ballDim, &c.ballDim1, &c.ballDim2, &c.ballImageStart, &c.ballImageEnd}) {
    if (!*picture) continue;
    if (auto* renderer = (*picture)->template GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
  }
}

// ---- Score and badges ----

template <class C>
int PlayCore<C>::BrickIncrement() {
  const int addition = GameData::instance ? GameData::instance->ScoreAddition : 0;
  // Integer arithmetic that rounds down: an addition of 25 gives 250 / 100 = 2, so 12 points. With
  // no addition or no GameData the result is 10.
  return addition * 10 / 100 + 10;
}

template <class C>
int PlayCore<C>::CalculateScore(C& c) {
  // The brick earns the current value before it is raised. Starting at 10 with an increment of 10,
  // three bricks earn 10, 20 and 30, together 60.
  const int points = c.baseScore;
  c.score += points;
  c.baseScore = points + BrickIncrement();
  // Called after the score has changed, so the stars are judged on the new total.
  c.SetStar();
  return points;
}

template <class C>
int PlayCore<C>::ThreeStarScore(int number, int totalBricks, bool fixedFirstLevels) {
  int maxScore = 0;
  constexpr int kFixed[] = {30, 60, 270, 550, 780};
  if (fixedFirstLevels && number <= 5) {
    // Numbers below 1 have no table entry and keep a score of 0.
    if (number >= 1) maxScore = kFixed[number - 1];
  } else {
    // These values stay in force for numbers from 1000 up; the branches below replace them for
    // smaller ones.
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
    // The difficulty grows with number inside each band: 25 falls in the band up to 49, so it is 1
    // * (25 / 50) = 0.5.
    const float diffLv = a * (static_cast<float>(number) / b);
    engine::Log::Info("diffLv:=" + FloatText(diffLv));
    // Dividing by diffLv + 2 estimates the bricks needed in one run. The integer division adds one
    // for each full hundred: 237 adds 2. For number 25 with 51 bricks, c is 51 / 2.5 + 0 = 20.4.
    const float c = static_cast<float>(totalBricks) / (diffLv + 2) + static_cast<float>(number / 100);
    if (c > 0) {
      const int n = static_cast<int>(std::ceil(c));
      // The sum 10 + 20 + ... + 10n, which is what n bricks earn in one launch at the basic
      // increment of 10. For c = 20.4, n is 21 and the score is 5 * 21 * 22 = 2310.
      maxScore = 5 * n * (n + 1);
    }
  }
  engine::Log::Info("totalBricks:=" + std::to_string(totalBricks));
  engine::Log::Info("maxScore:=" + std::to_string(maxScore));
  return maxScore;
}

template <class C>
void PlayCore<C>::FindBadges(C& c) {
  for (int k = 0; k < 3; ++k) {
    // Tags count from 1 and the arrays from 0, so the badge tagged GoodsCount1 belongs to booster
    // index 0.
    c.goodsCountObject[k] = GameObject::FindWithTag("GoodsCount" + std::to_string(k + 1));
    c.goodsPriceObject[k] = GameObject::FindWithTag("GoodsPrice" + std::to_string(k + 1));
  }
}

template <class C>
void PlayCore<C>::RefreshSkill(C& c) {
  const std::vector<int>* counts =
      GameData::instance && GameData::instance->playerData ? &GameData::instance->playerData->GoodsCount : nullptr;
  for (int i = 0; i < Configure::GOODS_MAX_COUNT; ++i) {
    // Missing player data or a list that is too short counts as owning none, so the price is
    // shown.
    const int count = counts && i < static_cast<int>(counts->size()) ? (*counts)[i] : 0;
    if (GameObject* badge = c.goodsCountObject[i].get()) {
      if (auto* text = badge->GetComponent<engine::UiText>()) text->text = "x" + std::to_string(count);
      badge->SetActive(count > 0);
    }
    if (GameObject* price = c.goodsPriceObject[i].get()) {
      // The price's parent is switched, so everything grouped under it goes with the text. A count
      // of 3 shows "x3" and hides this group; a count of 0 does the reverse.
      if (engine::Transform* parent = price->transform().parent()) parent->gameObject().SetActive(count < 1);
      if (auto* text = price->GetComponent<engine::UiText>()) text->text = std::to_string(Configure::goodsPrice[i]);
    }
  }
}

// The function bodies are in this source file, so another controller type needs its own line here
// or its calls will not link.
template class PlayCore<GameControll>;
template class PlayCore<GameEndless>;
