#include "play/PlaySkill.h"

#include <vector>

#include "config/Configure.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "play/BallControll.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/Item.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlayCore.h"
#include "progress/AchieveType.h"
#include "progress/MissType.h"
#include "screens/BackDeviceGame.h"
#include "screens/ControlSound.h"
#include "services/admob.h"

using engine::GameObject;
using engine::Vector2;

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
  return {m->triangleBottomLeftPooler.get(),  m->squarePooler.get(),
          m->triagleTopRightPooler.get(),     m->triagleBottomRightPooler.get(),
          m->triagleTopLeftPooler.get(),      m->squareHorizontalBomPooler.get(),
          m->squareVerticalBomPooler.get(),   m->squareCrossBomPooler.get(),
          m->squareSquareBomPooler.get()};
}

void SetShown(const engine::Handle<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

template <class C>
void PlaySkill<C>::PlayClick() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
}

template <class C>
void PlaySkill<C>::OpenShop() {
  if (BackDeviceGame::instance)
    BackDeviceGame::instance->ShopForCoins();
  else
    engine::Log::Warning("the shop cannot open: this play scene has no HUD");
}

template <class C>
bool PlaySkill<C>::Pay(int index) {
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
void PlaySkill<C>::ShowEffect(C& c, const std::string& path, Vector2 at) {
  if (path.empty()) return;
  GameObject* effect = engine::Resources::Instantiate(path, &c.transform());
  if (!effect) return;
  effect->transform().SetPosition(at);
  effect->SetActive(true);
}

// ---- The three boosters ----

template <class C>
void PlaySkill<C>::ButtonBomb(C& c) {
  if (!Pay(Configure::BOMB_INDEX)) return;
  C::isSkill = true;
  ShowEffect(c, c.bombPrefab, {0, 0});
  c.baseScore = PlayCore<C>::BrickIncrement();
  c.RefreshSkill();
  for (ObjectPooler* pool : BombOrder()) c.SkillDamage(pool);
  // With isSkill set the rows stay where they are, unless the board is now empty.
  c.EndTurn(0.5f);
  c.SaveGame();
}

template <class C>
void PlaySkill<C>::ButtonMultiple(C& c) {
  if (!Pay(Configure::MULTIPLE_INDEX)) return;
  ShowEffect(c, c.multiplePrefab, c.posBallFirst);
  C::skillBall += kMultipleBalls;
  BallControll::ballEndShow = C::VolleySize();
  c.SetTextBall();
  // The launch point's label too: at a level's start it is the one on show.
  c.SetStartTextBall();
  c.RefreshSkill();
  c.SaveGame();
}

template <class C>
void PlaySkill<C>::ButtonLandmine(C& c) {
  if (!Pay(Configure::LANDMINE_INDEX)) return;
  C::isSkill = true;
  c.baseScore = PlayCore<C>::BrickIncrement();
  c.RefreshSkill();
  c.BlowLowestRow();
  c.EndTurn(0.8f);
  c.endTurn = true;
  c.SaveGame();
}

template <class C>
void PlaySkill<C>::SkillDamage(ObjectPooler* opm) {
  if (!opm) return;
  // A brick that breaks leaves the pool's active list: walk the list as it was.
  for (GameObject* brick : opm->ActiveObjects())
    if (brick->activeInHierarchy())
      if (Item* item = brick->GetComponent<Item>()) item->SkillDamage(kBombDamage);
}

template <class C>
void PlaySkill<C>::BlowLowestRow(C& c) {
  c.lastLineItem.fill({});
  const float posY = c.GetLastLineY();
  for (ObjectPooler* pool : PlayCore<C>::BrickPoolsBottomOrder()) c.SetLastLineItem(pool, posY);
  for (const engine::Handle<GameObject>& slot : c.lastLineItem) {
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
engine::Routine PlaySkill<C>::ClearThreeWait(C& c) {
  for (int pass = 0; pass < kClearedRows; ++pass) {
    c.BlowLowestRow();
    co_await engine::WaitSeconds{kClearRowWait};
  }
  // Ending the turn stops this routine at its next wait; there is none after it.
  c.EndTurn(kClearEndWait);
  SetShown(c.dangreous, false);
  if (c.dangreous)
    if (engine::Transform* area = c.dangreous->transform().parent()) area->gameObject().SetActive(true);
  // The paid continue is over: play goes on, and the back key pauses again.
  if (BackDeviceGame::status == BackDeviceGame::kBusy) BackDeviceGame::status = BackDeviceGame::kPlaying;
}

// ---- The recall and the extra balls for an ad ----

template <class C>
void PlaySkill<C>::ButtonBallComeBack(C& c, bool isUndo) {
  PlayClick();
  c.shotBall = false;
  if (c.ballImageEnd) {
    c.ballImageEnd->transform().SetPosition(BallControll::posEnd);
    c.ballImageEnd->SetActive(true);
  }
  if (c.txtSllBallEnd) c.txtSllBallEnd->gameObject().SetActive(true);
  SetShown(c.ballImageStart, false);
  c.StopAllCoroutines();
  C::eventBallComeBack.Raise();
  if (!isUndo) c.StartCoroutine(BallControll::CheckEndTurn());
}

template <class C>
void PlaySkill<C>::ShowAdForBalls(C& c) {
  if (!admob::Inis) return;
  engine::Handle<C> controller(&c);
  // The reward's kind and amount are the ad network's; the extra balls are this game's own.
  admob::Inis->ShowReawrdAd(admob::ItemADUnitId, [controller](auto&&...) {
    if (controller) controller->HandleUserEarnedRewardItem();
  });
}

template <class C>
void PlaySkill<C>::HandleUserEarnedRewardItem(C& c) {
  if (GameData* data = GameData::instance.get()) {
    data->MissionComplete(MissType::SeeAd, 1);
    data->AchieveComplete(AchieveType::RewardAdNum, 1);
  }
  ShowEffect(c, c.multiplePrefab, {0, 0});
  C::adRewardBall = kAdRewardBalls;
  C::needUpdateTxt = true;
  engine::Log::Info("HandleUserEarnedReward Item event received");
}

template class PlaySkill<GameControll>;
template class PlaySkill<GameEndless>;
