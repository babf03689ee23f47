#pragma once
// The Box2D world (no gravity, 1 unit = 1 metre) that every scene simulates in, owned by the engine
// context and borrowed by the scenes. Each fixed step the engine calls Step, then DeliverContacts.
// Physics components join the world of the scene they are created in, so an object moved to
// another scene keeps its body.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/ContactEvent.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
class ContactRecorder;
class LayerContactFilter;
class KinematicTriggerTracker;
class SweptCircleSolver;
struct PhysicsSettings;

/// Where the time of the last step went inside Box2D, summed over its pieces.
struct PhysicsStepProfile {
  int pieces = 0;          // the step was cut into this many sub-steps
  float stepMs = 0;        // all of Box2D's work
  float collideMs = 0;     // narrow phase
  float solveMs = 0;       // islands, solver and broad phase
  float continuousMs = 0;  // the time-of-impact pass
  float sweptMs = 0;       // the swept-circle solver, outside Box2D
};

class PhysicsWorld {
 public:
  /// The world follows the layer matrix of settings, which must outlive it.
  explicit PhysicsWorld(const PhysicsSettings& settings);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Advances the simulation by dt seconds. Not from inside a contact callback.
  void Step(float dt);
  /// Calls the collision and trigger callbacks of the contacts that began or ended since the
  /// last delivery, skipping objects destroyed or deactivated meanwhile. Callbacks may change
  /// the world freely; what they cause is delivered next time.
  void DeliverContacts();
  /// Brings bodies and shapes up to date with transforms, layers, materials and sizes changed
  /// by game code. Step and every query call it first.
  void SyncTransforms();

  const PhysicsStepProfile& lastStep() const { return lastStep_; }

  /// The Box2D world, for the physics backend files only.
  b2World& native() { return *world_; }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  void Add(Rigidbody2D* body) { bodies_.push_back(body); }
  void Remove(Rigidbody2D* body);
  void Add(Collider2D* collider) { colliders_.push_back(collider); }
  void Remove(Collider2D* collider);
  /// The collider lost its body; it finds a new one at the next sync.
  void QueueAttach(Collider2D* collider) { pendingAttach_.push_back(collider); }
  /// The swept body leaves the triggers it is inside.
  void EndSweptTriggers(Rigidbody2D& body);
  void RefilterAll();
  /// How many equal pieces the step of dt is cut into, from the fastest dynamic body's travel.
  int SubSteps(float dt) const;
  void Deliver(const ContactEvent& event);

  const PhysicsSettings& settings_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<LayerContactFilter> filter_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::unique_ptr<KinematicTriggerTracker> kinematic_;
  std::unique_ptr<SweptCircleSolver> swept_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Collider2D*> pendingAttach_;
  std::vector<ContactEvent> delivering_;  // kept between steps to avoid reallocating
  uint64_t matrixVersion_ = 0;
  PhysicsStepProfile lastStep_;
};

}  // namespace engine
