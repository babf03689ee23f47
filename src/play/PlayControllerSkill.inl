#pragma once
// PlayController: the boosters and undo. Paying for a booster (its goods count first, else its
// price in coins, else the shop), the bomb, the multiple, the landmine and the blowing of the
// lowest row, the three rows of the continue, the recall of every ball, the extra balls of a
// rewarded ad, and the steps of an undo that both modes take.
#include <vector>

#include "config/AchieveType.h"
#include "config/Configure.h"
#include "config/MissType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "feedback/ControlSound.h"
#include "play/BackDeviceGame.h"
#include "play/BallControll.h"
#include "play/Item.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlayController.h"
#include "player/GameData.h"
#include "services/admob.h"

namespace {

constexpr float kClearRowWait = 0.3f;
constexpr float kClearEndWait = 0.8f;
constexpr int kClearedRows = 3;

constexpr AchieveType kUseEvent[Configure::GOODS_MAX_COUNT] = {AchieveType::UseBombNum, AchieveType::UseMultipleNum,
                                                               AchieveType::UseLandmineNum};

// The brick pools in the order the bomb visits them.
std::vector<ObjectPooler*> BombOrder() {
  ObjectPoolerManager* m = ObjectPoolerManager::Instance.get();
  if (!m) return {};
  return {m->triangleBottomLeftPooler.get(), m->squarePooler.get(),         m->triagleTopRightPooler.get(),
          m->triagleBottomRightPooler.get(), m->triagleTopLeftPooler.get(), m->squareHorizontalBomPooler.get(),
          m->squareVerticalBomPooler.get(),  m->squareCrossBomPooler.get(), m->squareSquareBomPooler.get()};
}

}  // namespace

template <class C>
void PlayController<C>::PlayClick() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
}

template <class C>
void PlayController<C>::OpenShop() {
  if (BackDeviceGame::instance)
    BackDeviceGame::instance->ShopForCoins();
  else
    engine::Log::Warning("the shop cannot open: this play scene has no HUD");
}

template <class C>
bool PlayController<C>::PayBooster(int index) {
  PlayClick();
  GameData* data = GameData::instance.get();
  if (!data || !data->playerData) {
    OpenShop();
    return false;
  }
  std::vector<int>& goods = data->playerData->GoodsCount;
  if (static_cast<int>(goods.size()) <= index) goods.resize(static_cast<size_t>(index) + 1, 0);
  if (goods[index] <= 0 && data->ReduceGolds(nullptr, Configure::goodsPrice[index])) goods[index] += 1;
  if (goods[index] <= 0) {
    OpenShop();
    return false;
  }
  data->AchieveComplete(kUseEvent[index], 1);
  goods[index] -= 1;
  return true;
}

template <class C>
void PlayController<C>::ShowEffect(const std::string& path, engine::Vector2 at) {
  if (path.empty()) return;
  engine::GameObject* effect = engine::Resources::Instantiate(path, &transform());
  if (!effect) return;
  effect->transform().SetPosition(at);
  effect->SetActive(true);
}

// ---- The three boosters ----

template <class C>
void PlayController<C>::ButtonBomb() {
  if (!PayBooster(Configure::BOMB_INDEX)) return;
  isSkill = true;
  ShowEffect(bombPrefab, {0, 0});
  baseScore = BrickIncrement();
  RefreshSkill();
  for (ObjectPooler* pool : BombOrder()) SkillDamage(pool);
  // With isSkill set the rows stay where they are, unless the board is now empty.
  self().EndTurn(0.5f);
  self().SaveGame();
}

template <class C>
void PlayController<C>::ButtonMultiple() {
  if (!PayBooster(Configure::MULTIPLE_INDEX)) return;
  ShowEffect(multiplePrefab, posBallFirst);
  skillBall += kMultipleBalls;
  BallControll::ballEndShow = VolleySize();
  SetTextBall();
  // The launch point's label too: at a level's start it is the one on show.
  SetStartTextBall();
  RefreshSkill();
  self().SaveGame();
}

template <class C>
void PlayController<C>::ButtonLandmine() {
  if (!PayBooster(Configure::LANDMINE_INDEX)) return;
  isSkill = true;
  baseScore = BrickIncrement();
  RefreshSkill();
  BlowLowestRow();
  self().EndTurn(0.8f);
  endTurn = true;
  self().SaveGame();
}

template <class C>
void PlayController<C>::SkillDamage(ObjectPooler* opm) {
  if (!opm) return;
  // A brick that breaks leaves the pool's active list: walk the list as it was.
  for (engine::GameObject* brick : opm->ActiveObjects())
    if (brick->activeInHierarchy())
      if (Item* item = brick->GetComponent<Item>()) item->SkillDamage(kBombDamage);
}

template <class C>
void PlayController<C>::BlowLowestRow() {
  lastLineItem.fill({});
  const float posY = GetLastLineY();
  for (ObjectPooler* pool : BrickPoolsBottomOrder()) SetLastLineItem(pool, posY);
  for (const engine::Handle<engine::GameObject>& slot : lastLineItem) {
    Item* item = slot ? slot->GetComponent<Item>() : nullptr;
    if (!item) continue;
    // The row blast is this detonation's only: the brick goes back to its pool as it came.
    const bool wasHorizontal = item->horizontal;
    item->horizontal = true;
    item->Bom();
    item->horizontal = wasHorizontal;
    return;
  }
}

template <class C>
void PlayController<C>::ClearThree() {
  StartCoroutine(ClearThreeWait());
}

template <class C>
engine::Routine PlayController<C>::ClearThreeWait() {
  for (int pass = 0; pass < kClearedRows; ++pass) {
    BlowLowestRow();
    co_await engine::WaitSeconds{kClearRowWait};
  }
  // Ending the turn stops this routine at its next wait; there is none after it.
  self().EndTurn(kClearEndWait);
  SetShown(dangreous, false);
  ShowWarningArea();
  // The paid continue is over: play goes on, and the back key pauses again.
  if (BackDeviceGame::status == BackDeviceGame::kBusy) BackDeviceGame::status = BackDeviceGame::kPlaying;
}

// ---- The recall and the extra balls for an ad ----

template <class C>
void PlayController<C>::ButtonBallComeBack(bool isUndo) {
  PlayClick();
  shotBall = false;
  if (ballImageEnd) {
    ballImageEnd->transform().SetPosition(BallControll::posEnd);
    ballImageEnd->SetActive(true);
  }
  if (txtSllBallEnd) txtSllBallEnd->gameObject().SetActive(true);
  SetShown(ballImageStart, false);
  StopAllCoroutines();
  eventBallComeBack.Raise();
  if (!isUndo) StartCoroutine(BallControll::CheckEndTurn());
}

template <class C>
void PlayController<C>::ButtonPlayAdAddedBall() {
  if (!admob::Inis) return;
  engine::Handle<C> controller(&self());
  // The reward's kind and amount are the ad network's; the extra balls are this game's own.
  admob::Inis->ShowReawrdAd(admob::ItemADUnitId, [controller](auto&&...) {
    if (controller) controller->HandleUserEarnedRewardItem();
  });
}

template <class C>
void PlayController<C>::HandleUserEarnedRewardItem() {
  if (GameData* data = GameData::instance.get()) {
    data->MissionComplete(MissType::SeeAd, 1);
    data->AchieveComplete(AchieveType::RewardAdNum, 1);
  }
  ShowEffect(multiplePrefab, {0, 0});
  adRewardBall = kAdRewardBalls;
  needUpdateTxt = true;
  engine::Log::Info("HandleUserEarnedReward Item event received");
}

// ---- Undo ----

template <class C>
bool PlayController<C>::PayUndo() {
  GameData* data = GameData::instance.get();
  if (!data || !data->playerData || !data->ReduceGolds(nullptr, kUndoPrice)) {
    OpenShop();
    return false;
  }
  data->AchieveComplete(AchieveType::UseBackItemNum, 1);
  return true;
}

template <class C>
void PlayController<C>::AllowRelaunch() {
  down = true;
  endTurn = true;
}

template <class C>
void PlayController<C>::RestoreLaunchPoint(engine::Vector2 at) {
  posBallFirst = at;
  BallControll::posEnd = at;
  if (ballImageStart) ballImageStart->transform().SetPosition(at);
  SetStartTextBall();
  SetShown(ballImageStart, true);
  if (txtSllBallStart) txtSllBallStart->gameObject().SetActive(true);
  SetShown(ballImageEnd, false);
}

template <class C>
void PlayController<C>::RebuildBoard() {
  BallControll::duplicate = 1;
  ButtonBallComeBack(true);
  BallControll::ballEndShow = levelBall + otherBall + adRewardBall + vipAddBall;
  if (ObjectPoolerManager::Instance) ObjectPoolerManager::Instance->OffAllObject();
  self().LoadDataMapPlaying();
  SpawnItemFirst();
  skillBall = 0;
  vipAddBall = 0;
  // The rebuilt lists begin with the current bottom row: no cell is below the board any more.
  slMoveNext = 0;
  SetTextBall();
  SetShown(groupBallComeBack, false);
  SetShown(groupShootBall, true);
  ballEnd = true;
  RefreshSkill();
}
