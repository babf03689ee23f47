/*
 * Lets two fixtures meet only if both carry a collider and the layers stored at their last sync
 * may collide.
 */
#include "engine/physics/LayerContactFilter.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

bool LayerContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider2D* a = Collider2D::FromFixture(fixtureA);
  const Collider2D* b = Collider2D::FromFixture(fixtureB);
  return a && b && Physics2D::LayersCollide(a->filterLayer(), b->filterLayer());
}

}  // namespace engine
