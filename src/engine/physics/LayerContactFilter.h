#pragma once
// Box2D contact filter of a PhysicsWorld: two shapes meet only when the 32 x 32 layer matrix of
// Physics2D lets their layers collide (Box2D's own 16 category bits are too few).
#include <box2d/b2_world_callbacks.h>

namespace engine {

class LayerContactFilter final : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
};

}  // namespace engine
