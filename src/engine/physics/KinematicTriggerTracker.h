#pragma once
// Trigger contacts that Box2D does not make: Box2D only pairs shapes when a dynamic body takes
// part, but a trigger must also fire between a kinematic body and a static or kinematic one (a
// brick carried down by the board entering the bottom-line trigger). Owned by a PhysicsWorld,
// which runs it after each step; it compares this step's overlaps with the last step's.
#include <vector>

#include "engine/core/Handle.h"

class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class ContactRecorder;

class KinematicTriggerTracker {
 public:
  /// Finds the overlaps of the kinematic bodies' shapes and records enter and exit events.
  void Update(b2World& world, ContactRecorder& recorder);

 private:
  struct Pair {
    ObjectRegistry::Id a, b;  // ordered by (index, generation)
    Handle<Collider2D> ha, hb;
  };
  static bool Less(const Pair& x, const Pair& y);
  void Emit(const Pair& pair, bool enter, ContactRecorder& recorder) const;

  std::vector<Pair> previous_, current_;
  // The sensors of static and kinematic bodies: the only partners a solid kinematic shape can
  // have, few enough to test directly instead of searching the whole world for each brick.
  std::vector<b2Fixture*> sensors_;
};

}  // namespace engine
