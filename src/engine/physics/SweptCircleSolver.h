#pragma once
// Our own mover for the balls: a dynamic body marked as a swept circle (Rigidbody2D::
// SetSweptCircle) is taken out of Box2D's simulation and moved here, body by body in the world's
// order so that runs repeat exactly. Each step a ball travels its velocity's path: the earliest
// touch of a static or kinematic solid ends a leg, the velocity is reflected by the two materials
// and the ball goes on for the rest of the step, up to kMaxBounces legs. Triggers crossed on the
// way and every touch are recorded in path order, for the world to deliver after the step.
#include <box2d/b2_math.h>

#include <vector>

#include "engine/physics/CircleSweep.h"

class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class ContactRecorder;
class Rigidbody2D;

class SweptCircleSolver {
 public:
  /// Legs of one body's path per step; a ball wedged in a sharp corner gives up the rest of the step.
  static constexpr int kMaxBounces = 8;

  /// Moves every awake swept body of the list by dt and records what its path met.
  void Step(b2World& world, const std::vector<Rigidbody2D*>& bodies, float dt, ContactRecorder& recorder);
  /// The body leaves the triggers it is inside (its shape or its body left the simulation).
  static void EndTriggers(Rigidbody2D& body, ContactRecorder& recorder);

 private:
  struct Candidate {
    Collider2D* collider;
    b2Fixture* fixture;
    bool trigger;
    SweepShape shape;
  };
  struct Crossing {
    float t;
    bool enter;
    Collider2D* collider;
  };

  void Move(b2World& world, Rigidbody2D& body, float dt, ContactRecorder& recorder);
  /// The shapes near the leg from..to that the circle's layer meets, solid or trigger.
  void Gather(b2World& world, const Collider2D& self, b2Vec2 from, b2Vec2 to, float radius);
  /// Fires the trigger enters and exits of the leg up to share end, in path order.
  void CrossTriggers(Rigidbody2D& body, Collider2D& self, const CircleSweep& leg, float end,
                     ContactRecorder& recorder);
  /// The earliest touch of a solid on the leg; a solid the circle already sinks into counts at
  /// once when the circle moves deeper, and not at all when it moves out.
  const Candidate* FirstSolid(const CircleSweep& leg, b2Vec2 from, b2Vec2 velocity, float radius, SweepHit& hit) const;

  std::vector<Candidate> candidates_;  // kept between legs to avoid reallocating
  std::vector<Crossing> crossings_;
};

}  // namespace engine
