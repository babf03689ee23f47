/*
 * Waits on the board with a pulsing ring until a ball enters, then clears its cell, hands its
 * number to PlayMode as extra balls and deactivates itself.
 */
#include "play/ItemPlusBall.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "feedback/ControlSound.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlayLayers.h"
#include "play/PlayMode.h"

void ItemPlusBall::OnEnable() {
  ShowValue();
  active = false;
  age_ = 0;
}

void ItemPlusBall::ShowValue() {
  if (text) text->text = "+" + std::to_string(value);
}

void ItemPlusBall::OnTriggerEnter2D(engine::Collider2D& other) {
  const int layer = other.gameObject().layer();
  // The active flag keeps a second ball from taking the same pickup again; OnEnable resets it for
  // the next use.
  if (layer == PlayLayers::kBall && !active) Take();
  if (layer == PlayLayers::kRemove) gameObject().SetActive(false);
}

void ItemPlusBall::Take() {
  PlayMode::SetKey(stt, 0);
  // The whole number is added, so a "+3" hands over 3.
  PlayMode::AddPickupBalls(value);
  if (ObjectPoolerManager* manager = ObjectPoolerManager::Instance.get(); manager && manager->effectPlusBallPooler) {
    engine::GameObject* effect = manager->effectPlusBallPooler->GetPooledObject();
    effect->transform().SetPosition(transform().position());
    effect->SetActive(true);
  }
  active = true;
  if (ControlSound* sound = ControlSound::instance.get()) sound->PlaySoundPlusBall();
  gameObject().SetActive(false);
}

void ItemPlusBall::Update() {
  if (!ring) return;
  // A slow breathing pulse, so that the pickup catches the eye among the bricks.
  age_ += engine::Time::deltaTime();
  // The scale swings between 0.94 and 1.06, once in about 1.26 seconds (2 pi / 5). Age 0 gives
  // exactly 1, so a reused pickup starts at normal size.
  const float k = 1.f + 0.06f * std::sin(age_ * 5.f);
  ring->transform().SetLocalScale({k, k, 1});
}
