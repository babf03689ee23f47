/*
 * Tests a world point against the area's local rect or, without one, through a tiny overlap query
 * on the object's layer.
 */
#include "engine/input/PointerArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

bool PointerArea::HitsWorldPoint(Vector2 world) const {
  if (localRect) return localRect->Contains(transform().InverseTransformPoint(world));
  // The object's own colliders, trigger or solid, decide.
  const bool hitTriggers = Physics2D::queriesHitTriggers();
  // The setting is shared with other queries, so its former value is restored right afterwards.
  Physics2D::SetQueriesHitTriggers(true);
  auto hits = Physics2D::OverlapBoxAll(world, {0.001f, 0.001f}, 0, 1 << gameObject().layer());
  Physics2D::SetQueriesHitTriggers(hitTriggers);
  for (Collider2D* c : hits)
    if (&c->gameObject() == &gameObject()) return true;
  return false;
}

}  // namespace engine
