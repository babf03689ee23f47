#pragma once
// The spinner: a turning vane whose deflector (its own trigger, layer 19) kicks every ball that
// enters it in a random upward direction (the ball does that itself). When the volley is back a
// spinner that a ball passed leaves the board (its cell becomes 0). A pooled object placed by the
// controller.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "play/GameEvent.h"

namespace engine {
class GameObject;
}  // namespace engine

class ItemXoay : public engine::Component {
 public:
  /// A ball has passed through it in this volley.
  bool active = false;
  /// Kept from the template; the kick is the ball's.
  engine::Vector2 force;
  /// The cell index in the board lists.
  int stt = 0;
  /// The vane picture, turned every frame.
  engine::Handle<engine::GameObject> vane;
  /// Degrees per second of the vane's turn.
  float spinSpeed = -240.f;

  /// The volley is back: a spinner that was passed leaves the board.
  void EndTurn();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// Turns the vane.
  void Update() override;

 private:
  GameEvent::Token endTurnToken_ = GameEvent::kNoToken;
};
