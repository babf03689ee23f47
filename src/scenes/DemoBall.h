#pragma once
// One ball of the demo's volley. Waits at the launch point, flies when launched (a bullet body
// with restitution 1), and once it touches the bottom line it stops and rolls along the line to
// the volley's gather point. Made by the demo scene's builder; reports to its DemoLauncher.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

class DemoLauncher;

class DemoBall : public engine::Component {
 public:
  enum class State { Home, Flying, Rolling };

  engine::Handle<DemoLauncher> launcher;

  State state() const { return state_; }
  /// Contacts with walls and shapes since the last launch.
  int hits() const { return hits_; }
  engine::Vector2 position() const;
  engine::Vector2 velocity() const;

  /// Leaves its resting place along direction (a unit vector) at the demo's ball speed.
  void Launch(engine::Vector2 direction);

  void Awake() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void Update() override;

 private:
  void Land();
  /// A ball running flat would never come back: give it a little vertical speed and keep its
  /// speed exactly at the launch speed.
  void KeepOffTheFlat();
  bool OutsideField() const;

  engine::Handle<engine::Rigidbody2D> body_;
  State state_ = State::Home;
  int hits_ = 0;
};
