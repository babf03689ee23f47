/*
 * Fires pooled beams when a ball enters and remembers in active that it did. The end-of-volley
 * event of BallControll then calls EndTurn, which clears the cell and deactivates a laser that
 * fired. The subscription lasts from OnEnable to OnDisable.
 */
#include "play/ItemLaser.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "feedback/ControlSound.h"
#include "play/BallControll.h"
#include "play/BoardGeometry.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlayLayers.h"
#include "play/PlayMode.h"

namespace {

void Fire(engine::Handle<ObjectPooler> ObjectPoolerManager::*pool, engine::Vector3 at) {
  ObjectPoolerManager* manager = ObjectPoolerManager::Instance.get();
  ObjectPooler* pooler = manager ? (manager->*pool).get() : nullptr;
  // Without the manager or the pool the beam is left out silently.
  if (!pooler) return;
  engine::GameObject* beam = pooler->GetPooledObject();
  beam->transform().SetPosition(at);
  beam->SetActive(true);
}

}  // namespace

void ItemLaser::OnEnable() {
  active = false;
  // The handler holds a handle, not a bare this, and tests it when the event is raised.
  engine::Handle<ItemLaser> self(this);
  BallControll::eventEndTurn.Unsubscribe(endTurnToken_);
  endTurnToken_ = BallControll::eventEndTurn.Subscribe([self] {
    if (self) self->EndTurn();
  });
}

// A laser taken off the board in any way stops listening, so that it never listens twice.
void ItemLaser::OnDisable() {
  BallControll::eventEndTurn.Unsubscribe(endTurnToken_);
  endTurnToken_ = GameEvent::kNoToken;
}

void ItemLaser::OnTriggerEnter2D(engine::Collider2D& other) {
  const int layer = other.gameObject().layer();
  if (layer == PlayLayers::kRemove) {
    gameObject().SetActive(false);
    return;
  }
  if (layer != PlayLayers::kBall) return;
  // Marks the laser for EndTurn only; it does not keep later balls from firing it again.
  active = true;
  if (ControlSound* sound = ControlSound::instance.get()) sound->PlaySoundLazer();
  if (anim) anim->PlayOnce("lazerCross", 0.3f);
  if (horizontal) LaserHorizontal();
  if (vertical) LaserVertical();
  if (cross) {
    LaserHorizontal();
    LaserVertical();
  }
}

void ItemLaser::LaserHorizontal() {
  Fire(&ObjectPoolerManager::effectLazerHorizontalPooler, {0, transform().position().y, 0});
}

void ItemLaser::LaserVertical() {
  Fire(&ObjectPoolerManager::effectLazerVerticalPooler, {transform().position().x, BoardGeometry::kBoardMiddleY, 0});
}

void ItemLaser::EndTurn() {
  if (!active) return;
  PlayMode::SetKey(stt, 0);
  // OnDisable unsubscribes while the event is still being raised, which GameEvent::Raise allows
  // because it walks a snapshot.
  gameObject().SetActive(false);  // which also stops it listening
}
