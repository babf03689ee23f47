#pragma once
// A body of the scene's PhysicsWorld that moves its GameObject. Dynamic bodies are moved by the
// simulation and write their position back into the transform after each step; kinematic bodies
// move by their velocity only; static ones stay where their transform puts them. Setting the
// transform from game code teleports the body before the next step (its velocity is kept). The
// body is simulated while the component is enabled and its object active.
//
// Speeds must stay below Physics2D::kMaxSpeed (100 units per second at the 0.02 s step): Box2D
// cuts faster bodies down to it, so SetVelocity logs a warning (once per body) above it.
//
// A dynamic body marked as a swept circle (one circle shape that only ever needs to meet static
// and kinematic shapes: a ball) is moved by the engine's own exact solver instead of Box2D.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  /// Making a body static stops it.
  void SetBodyType(RigidbodyType2D type);
  /// Units per second. Setting a non-zero velocity wakes the body; static bodies ignore it.
  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  /// Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Bullets get continuous collision against other moving bodies too, not only static ones.
  bool bullet() const { return bullet_; }
  void SetBullet(bool bullet);
  /// Moved by the swept-circle solver: an exact path against static and kinematic shapes, no
  /// tunnelling at any speed, triggers in path order, no spin. Taken only while the body is
  /// dynamic with at most one shape, a circle; otherwise Box2D moves it (logged once).
  bool sweptCircle() const { return sweptCircle_; }
  void SetSweptCircle(bool swept);
  /// A sleeping body is not simulated until something wakes it. Sleep also stops it
  /// (velocity zero); moving its transform does not wake it.
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();
  /// Whether the body takes part in the simulation now (component enabled, object active).
  bool simulated() const;
  /// The body's world position and rotation (degrees) as of the last step or teleport.
  Vector2 position() const;
  float rotation() const;

  /// With interpolation on, interpolatedPosition blends the last two fixed steps by
  /// Time::fixedInterpolation(), so that a renderer draws smooth motion between steps.
  bool interpolate() const { return interpolate_; }
  void SetInterpolate(bool on) { interpolate_ = on; }
  /// Where to draw the body this frame: the blend of the last two steps (interpolation on), the
  /// last step's position (off), or the transform when game code has moved it since the step.
  Vector2 interpolatedPosition() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  friend class SweptCircleSolver;

  /// Before a step or a query: teleports the body when game code moved the transform.
  void SyncFromTransform();
  /// After a step: the new position goes into the transform.
  void WriteToTransform();
  void AdoptColliders();
  /// Hands the body to Box2D or to the swept solver, as its flag and shapes now say.
  void UpdateSimulation();

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  bool bullet_ = false;
  bool sweptCircle_ = false;
  bool swept_ = false;        // moved by the swept solver now
  bool enabled_ = false;      // component enabled and object active
  bool warnedShape_ = false;  // a swept body with the wrong shapes is logged once
  bool interpolate_ = false;
  bool warnedSpeed_ = false;  // the too-fast warning is logged once per body
  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;              // colliders whose shapes are on this body
  uint64_t syncedVersion_ = 0;                      // transform version after the last sync or write-back
  float z_ = 0;                                     // the transform's z, which the simulation keeps
  Vector2 previous_, current_;                      // positions after the last two steps
  std::vector<Handle<Collider2D>> triggersInside_;  // the swept solver's open trigger overlaps
};

}  // namespace engine
