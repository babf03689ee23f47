#include "play/ItemXoay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "play/BallControll.h"
#include "play/PlayLayers.h"
#include "play/PlayMode.h"

void ItemXoay::OnEnable() {
  active = false;
  engine::Handle<ItemXoay> self(this);
  BallControll::eventEndTurn.Unsubscribe(endTurnToken_);
  endTurnToken_ = BallControll::eventEndTurn.Subscribe([self] {
    if (self) self->EndTurn();
  });
}

// A spinner taken off the board in any way stops listening, so that it never listens twice.
void ItemXoay::OnDisable() {
  BallControll::eventEndTurn.Unsubscribe(endTurnToken_);
  endTurnToken_ = GameEvent::kNoToken;
}

void ItemXoay::OnTriggerEnter2D(engine::Collider2D& other) {
  const int layer = other.gameObject().layer();
  if (layer == PlayLayers::kBall) active = true;
  if (layer == PlayLayers::kRemove) gameObject().SetActive(false);
}

void ItemXoay::EndTurn() {
  if (!active) return;
  PlayMode::SetKey(stt, 0);
  gameObject().SetActive(false);  // which also stops it listening
}

void ItemXoay::Update() {
  if (!vane) return;
  engine::Transform& t = vane->transform();
  t.SetLocalRotation(t.localRotation() + spinSpeed * engine::Time::deltaTime());
}
