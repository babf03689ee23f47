#pragma once
// One ball of a volley: a pooled object with a bullet body, a circle collider and this behaviour.
// Activated by the volley routine it launches itself along the shared direction; it keeps off
// flat paths, takes the spinner's kick, lands on the floor tagged "bottom", rolls to the landing
// point and is counted; the last one back ends the turn. Owned by the ball pool.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "play/GameEvent.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

class BallControll : public engine::Component {
 public:
  // ---- Fields (set on the ball template) ----
  engine::Handle<engine::Rigidbody2D> rgb;
  /// Base speed in units per second; the launch multiplies it by direction and duplicate.
  float force = 0;
  engine::Handle<engine::CircleCollider2D> circleBox;
  /// On its way back to the landing point (or back already).
  bool end = false;
  /// Contacts counted since the launch.
  int touch = 0;

  // ---- Shared by all balls ----
  /// Raised when a volley has come back; lasers and spinners listen while on the board.
  static inline GameEvent eventEndTurn;
  /// The launch direction of the next ball (written by the volley routine).
  static inline engine::Vector2 direction{0, 1};
  /// Balls of the current volley counted back.
  static inline int ballEnd = 0;
  /// The number on the landing-point label.
  static inline int ballEndShow = 0;
  /// The landing point of the current volley.
  static inline engine::Vector2 posEnd{0, -6.22f};
  /// Speed multiplier of newly launched balls: 1, 2 or 4.
  static inline int duplicate = 1;

  /// Speed of the roll home along the bottom line, units per second.
  static constexpr float kRollSpeed = 20.f;
  /// The height of the bottom line where balls land.
  static constexpr float kLandY = -6.22f;

  /// Doubles the velocity (the running controller's eventX2).
  void IncreaVelocity();
  /// Sends the ball home at once through everything (the running controller's eventBallComeBack).
  void BallComeBack();
  /// The roll home: once per frame toward posEnd until it arrives, then it is counted.
  engine::Routine MoveEnd();
  /// Waits until every released ball is counted, then ends the turn unless it has ended already.
  /// Started on the running controller by the recall.
  static engine::Routine CheckEndTurn();

  void Awake() override;
  /// The launch.
  void OnEnable() override;
  /// Leaves the controller's events, so that a ball cleared in flight is not subscribed twice.
  void OnDisable() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Subscribe();
  void Unsubscribe();
  /// Every fifth contact: a ball running nearly flat in x or y gets a unit of speed across.
  void CorrectFlatPath();
  void Land();
  /// Counts the volley: when every released ball is back and none is still to leave, the turn ends.
  static void CheckEndOfVolley();

  engine::RoutineHandle moveEnd_;
  GameEvent::Token x2Token_ = GameEvent::kNoToken;
  GameEvent::Token comeBackToken_ = GameEvent::kNoToken;
};
