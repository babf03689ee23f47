/*
 * Charges for an undo and puts the launch point, the board and the turn flags back, working
 * directly on the controller's fields and on statics shared with BallControll. Pay stands apart,
 * so a caller can stop on false before the board has changed.
 */
#include "play/PlayUndo.h"

#include "config/AchieveType.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "play/BallControll.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlaySkill.h"
#include "player/GameData.h"

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

template <class C>
bool PlayUndo<C>::Pay() {
  GameData* data = GameData::instance.get();
  // A record that is not loaded takes the same way out as too few coins: the shop opens and no use
  // is counted.
  if (!data || !data->playerData || !data->ReduceGolds(nullptr, kPrice)) {
    PlaySkill<C>::OpenShop();
    return false;
  }
  data->AchieveComplete(AchieveType::UseBackItemNum, 1);
  return true;
}

template <class C>
void PlayUndo<C>::AllowRelaunch(C& c) {
  c.down = true;
  c.endTurn = true;
}

template <class C>
void PlayUndo<C>::RestoreLaunchPoint(C& c, engine::Vector2 at) {
  c.posBallFirst = at;
  BallControll::posEnd = at;
  if (c.ballImageStart) c.ballImageStart->transform().SetPosition(at);
  c.SetStartTextBall();
  SetShown(c.ballImageStart, true);
  if (c.txtSllBallStart) c.txtSllBallStart->gameObject().SetActive(true);
  SetShown(c.ballImageEnd, false);
}

template <class C>
void PlayUndo<C>::RebuildBoard(C& c) {
  BallControll::duplicate = 1;
  c.ButtonBallComeBack(true);
  // Summed while vipAddBall still holds its count, as it is zeroed further down: 40 + 5 + 30 + 10
  // gives 85.
  BallControll::ballEndShow = C::levelBall + C::otherBall + C::adRewardBall + C::vipAddBall;
  if (ObjectPoolerManager::Instance) ObjectPoolerManager::Instance->OffAllObject();
  c.LoadDataMapPlaying();
  c.SpawnItemFirst();
  C::skillBall = 0;
  C::vipAddBall = 0;
  // The rebuilt lists begin with the current bottom row: no cell is below the board any more.
  c.slMoveNext = 0;
  c.SetTextBall();
  SetShown(c.groupBallComeBack, false);
  SetShown(c.groupShootBall, true);
  c.ballEnd = true;
  // Compiled only for a controller that has a slider member, so the other one needs no dummy
  // field.
  if constexpr (requires { c.slider; })
    if (c.slider) c.slider->SetValue(0.5f);
  c.RefreshSkill();
}

template class PlayUndo<GameControll>;
template class PlayUndo<GameEndless>;
