#pragma once
// A laser pickup (horizontal, vertical or cross, set on its template). Every ball passing
// through it fires its beams across the board; when the volley is back a laser that fired leaves
// the board (its cell becomes 0), an untouched one stays. A pooled object placed by the controller.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "play/GameEvent.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

class ItemLaser : public engine::Component {
 public:
  /// Plays "lazerCross" when a ball passes.
  engine::Handle<engine::SkeletonAnimation> anim;
  bool horizontal = false, vertical = false, cross = false;
  /// A ball has passed through it in this volley.
  bool active = false;
  /// The cell index in the board lists.
  int stt = 0;

  /// A beam across the laser's row.
  void LaserHorizontal();
  /// A beam along the laser's column, centred on the board's middle.
  void LaserVertical();
  /// The volley is back: a laser that fired leaves the board.
  void EndTurn();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  GameEvent::Token endTurnToken_ = GameEvent::kNoToken;
};
