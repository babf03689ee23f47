/*
 * Turns hits from balls, beams, blasts and boosters into changes of the brick's number, picture
 * and board cell. Hits that lower the number meet in AfterHit, which writes the result to the cell
 * through PlayMode and then pulses or breaks the brick; Bom breaks it whatever the number. Both
 * ways end in Break, which scores, takes a popup from a pool and deactivates the brick. OnEnable
 * draws from value and stt, and hits write to the cell stt names, so both must be set before
 * activation.
 */
#include "play/Item.h"

#include <cmath>
#include <string>

#include "content/PlayPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "feedback/ControlSound.h"
#include "play/BoardGeometry.h"
#include "play/BrokenControl.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlayLayers.h"
#include "play/PlayMode.h"
#include "play/TimedEffect.h"
#include "player/GameData.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The cell code of a brick with the inner border; its first numbered hit turns the code to 1,
// which hides the border.
constexpr int kDoubleStrengthCode = 2;

// An object from one of the manager's pools, placed at a world position, still inactive.
GameObject* TakeFrom(engine::Handle<ObjectPooler> ObjectPoolerManager::*pool, Vector3 at) {
  ObjectPoolerManager* manager = ObjectPoolerManager::Instance.get();
  ObjectPooler* pooler = manager ? (manager->*pool).get() : nullptr;
  if (!pooler) {
    engine::Log::Warning("Item: a pool of the effects is missing");
    return nullptr;
  }
  // The object is handed over inactive so that the caller can finish setting it up before its
  // activation.
  GameObject* object = pooler->GetPooledObject();
  object->transform().SetPosition(at);
  return object;
}

void SpawnFrom(engine::Handle<ObjectPooler> ObjectPoolerManager::*pool, Vector3 at) {
  if (GameObject* object = TakeFrom(pool, at)) object->SetActive(true);
}

int BallHurt() {
  GameData* data = GameData::instance.get();
  return data ? data->BallHurt : 1;
}

}  // namespace

void Item::OnEnable() {
  // Pulse enlarges the picture, and a pooled brick may have been put away in the middle of one.
  if (sprite) sprite->transform().SetLocalScale(Vector3::one());
  ShowDoubleBorder();
  if (none) SetColor();
  ShowValue();
}

// The order here is the colour order, not that of the fields: value 13 gives 13 % 8 = 5, pink. The
// index must be 0 to 7; SetColor returns before the call on a negative one.
const engine::Sprite& Item::Picture(int colorIndex) const {
  const engine::Sprite* byIndex[8] = {&red, &blue, &green, &purple, &orange, &pink, &lightYellow, &yellow};
  return *byIndex[colorIndex];
}

void Item::SetColor() {
  // The remainder takes the sign of the value; a negative one leaves the picture as it is.
  colorValue = value % 8;
  if (colorValue < 0) return;
  shownColor_ = colorValue;
  if (sprite) sprite->sprite = Picture(colorValue);
}

void Item::ShowValue() {
  if (text) text->text = std::to_string(value);
}

void Item::ShowDoubleBorder() {
  if (doubleBorder) doubleBorder->SetActive(PlayMode::Key(stt) == kDoubleStrengthCode);
}

void Item::TakeDamage() {
  // With a BallHurt above 1 the value can pass below zero (2 - 5 = -3), so AfterHit tests for <=
  // 0, not for 0.
  value -= BallHurt();
  AfterHit();
}

void Item::SkillDamage(int damagePer) {
  // Values 1 and 2 go straight to zero whatever the percentage. From 3 up the share is rounded up:
  // 10 at 25 percent loses ceil(2.5) = 3 and keeps 7.
  if (value < 3) {
    value = 0;
  } else {
    const float share = static_cast<float>(value * damagePer) / 100.f;
    value -= static_cast<int>(std::ceil(share));
  }
  AfterHit();
}

// Expects value already lowered. The cell gets its value on each hit, and its code becomes 0 only
// when the brick breaks.
void Item::AfterHit() {
  GetEffect();
  if (PlayMode::Key(stt) == kDoubleStrengthCode) {
    PlayMode::SetKey(stt, 1);
    ShowDoubleBorder();
  }
  PlayMode::SetValue(stt, value);
  if (ControlSound* sound = ControlSound::instance.get()) sound->PlaySoundTouchItem();
  if (value <= 0) {
    PlayMode::SetKey(stt, 0);
    SpawnBlasts(true);
    Break();
  } else {
    Pulse();
  }
  // Comes after Break, so the break effect has already taken the colour that was on show before
  // this hit.
  if (none) SetColor();
  ShowValue();
}

// Leaves value and the cell's stored value alone and only clears the code. The brick's own blasts
// still go off, but without the boom sound.
void Item::Bom() {
  SpawnBlasts(false);
  PlayMode::SetKey(stt, 0);
  Break();
}

void Item::Break() {
  const int points = PlayMode::CalculateScore();
  if (GameObject* effect = TakeFrom(&ObjectPoolerManager::brokenPooler, transform().position())) {
    // Text and colour are set while the popup is still inactive. The colour comes from
    // shownColor_, which stays a valid index even when colorValue has gone negative.
    if (auto* broken = effect->GetComponent<BrokenControl>()) {
      broken->SetScoreText(std::to_string(points));
      broken->SetColor(PlayPalette::Brick(shownColor_));
    }
    effect->SetActive(true);
  }
  gameObject().SetActive(false);
  if (GameData* data = GameData::instance.get()) data->AchieveComplete(AchieveType::HorizontalNum, 1);
}

// The flags are tested independently: a brick with both horizontal and cross set would spawn two
// row blasts.
void Item::SpawnBlasts(bool withCue) {
  ControlSound* sound = withCue ? ControlSound::instance.get() : nullptr;
  auto cue = [sound] {
    if (sound) sound->PlaySoundBoom();
  };
  if (horizontal) {
    cue();
    HorizontalBom();
  }
  if (vertical) {
    cue();
    VerticalBom();
  }
  if (cross) {
    cue();
    HorizontalBom();
    VerticalBom();
  }
  if (square) {
    cue();
    SquareBom();
  }
}

void Item::HorizontalBom() {
  // Only the brick's height matters; x is fixed at 0, so the blast lies in the same place for each
  // column.
  SpawnFrom(&ObjectPoolerManager::effectBoomHorizontalPooler, {0, transform().position().y, 0});
}

void Item::VerticalBom() {
  SpawnFrom(&ObjectPoolerManager::effectBoomVerticalPooler,
            {transform().position().x, BoardGeometry::kBoardMiddleY, 0});
}

void Item::SquareBom() { SpawnFrom(&ObjectPoolerManager::effectBoomSquarePooler, transform().position()); }

void Item::GetEffect() {
  if (effectSquare) Flash(flashes_[0], &ObjectPoolerManager::effectTouchSquarePooler);
  if (effectTgbl) Flash(flashes_[1], &ObjectPoolerManager::effectTouchTgblPlooer);
  if (effectTgbr) Flash(flashes_[2], &ObjectPoolerManager::effectTouchTgbrPooler);
  if (effectTgtl) Flash(flashes_[3], &ObjectPoolerManager::effectTouchTgtlPlooer);
  if (effectTgtr) Flash(flashes_[4], &ObjectPoolerManager::effectTouchTgtrPooler);
}

void Item::Flash(ShownFlash& shown, engine::Handle<ObjectPooler> ObjectPoolerManager::*pool) {
  const Vector3 at = transform().position();
  // The pool may have given this effect to another brick since. Its show count then differs from
  // the stored one, say 5 against 4, and this brick takes a fresh effect instead of pulling the
  // other's away.
  if (TimedEffect* effect = shown.effect.get();
      effect && effect->gameObject().activeInHierarchy() && effect->shows() == shown.show) {
    effect->transform().SetPosition(at);
    effect->Restart();
    return;
  }
  GameObject* object = TakeFrom(pool, at);
  if (!object) return;
  object->SetActive(true);
  TimedEffect* effect = object->GetComponent<TimedEffect>();
  shown.effect = effect;
  // Read after the activation, so that the count belongs to this showing.
  shown.show = effect ? effect->shows() : 0;
}

void Item::Pulse() {
  if (!sprite) return;
  engine::Transform& picture = sprite->transform();
  // Sets the scale outright instead of multiplying it, so quick hits restart the pulse and do not
  // add up.
  picture.SetLocalScale({1.1f, 1.1f, 1});
  engine::Tween::ScaleTo(picture, Vector3::one(), 0.12f);
}

void Item::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) { TakeDamage(); }

void Item::OnTriggerEnter2D(engine::Collider2D& other) {
  switch (other.gameObject().layer()) {
    case PlayLayers::kBlast: Bom(); break;
    // A remover only puts the brick away: no score, no blasts, and the cell is not touched here.
    case PlayLayers::kRemove: gameObject().SetActive(false); break;
    case PlayLayers::kBeam: TakeDamage(); break;
    default: break;
  }
}
