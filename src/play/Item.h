#pragma once
// A numbered brick of the board (square, double-strength square, triangle or blast square). A
// pooled object placed by the controller, which sets value and stt before activating it; a ball
// or a beam lowers its number, at zero it breaks with a score popup and sets off its blasts, a
// blast breaks it outright. Updates its own cell in the running controller's board lists.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class ObjectPooler;
class ObjectPoolerManager;
class TimedEffect;

class Item : public engine::Component {
 public:
  /// The remaining number, shown on the brick.
  int value = 0;
  // The colour pictures, chosen by the value mod 8.
  engine::Sprite blue, green, lightYellow, purple, red, yellow, orange, pink;
  /// The cell index in the board lists.
  int stt = 0;
  engine::Handle<engine::SpriteRenderer> sprite;
  engine::Handle<engine::TextMesh> text;
  /// The colour follows the value.
  bool none = true;
  // Which blasts the brick sets off when it breaks.
  bool horizontal = false, vertical = false, cross = false, square = false;
  // Which hit effect it shows.
  bool effectSquare = false, effectTgtl = false, effectTgtr = false, effectTgbl = false, effectTgbr = false;
  /// value mod 8 (sign of the value) as last applied by SetColor.
  int colorValue = 0;
  /// The inner border of a double-strength square, shown while its cell's code is 2.
  engine::Handle<engine::GameObject> doubleBorder;

  /// Picks the colour picture by the signed remainder of value mod 8; a negative one keeps it.
  void SetColor();
  /// The label shows value in decimal.
  void ShowValue();
  /// One hit by a ball or a laser beam.
  void TakeDamage();
  /// A hit of damagePer percent of the value, rounded up (the bomb booster).
  void SkillDamage(int damagePer);
  /// Breaks at once (a blast, the landmine and clear-lines boosters).
  void Bom();
  void HorizontalBom();
  void VerticalBom();
  void SquareBom();
  /// The hit effect of the brick's shape.
  void GetEffect();

  /// Set-up when placed: colour and label.
  void OnEnable() override;
  /// A ball hit.
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  /// Blasts break it, beams hit it, removers take it away.
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  /// What a hit does after the value has been lowered.
  void AfterHit();
  /// Code 0, score, the break effect and the report; the brick goes back to its pool.
  void Break();
  /// The blasts of the set flags.
  void SpawnBlasts(bool withCue);
  /// The hit pulse of the picture.
  void Pulse();
  /// The picture for a colour index 0..7.
  const engine::Sprite& Picture(int colorIndex) const;
  void ShowDoubleBorder();
  /// A hit effect of one kind: the brick's own flash of that kind plays again while it still
  /// shows, else one comes from the pool. A volley hits a brick dozens of times a second, and a
  /// stack of identical flashes on one brick costs the renderer a full flash each.
  struct ShownFlash {
    engine::Handle<TimedEffect> effect;
    int show = 0;  // the effect's show count when it was taken for this brick
  };
  void Flash(ShownFlash& shown, engine::Handle<ObjectPooler> ObjectPoolerManager::*pool);

  int shownColor_ = 0;                 // the colour index of the picture on show
  std::array<ShownFlash, 5> flashes_;  // by hit-effect flag, in GetEffect's order
};
