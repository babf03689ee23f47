#include "engine/render/BodyInterpolation.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Vector2 BodyInterpolation::DrawOffset(const GameObject& object) {
  // The nearest body up the parent chain carries the object and its children.
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (const Rigidbody2D* body = t->gameObject().GetComponent<Rigidbody2D>())
      return body->interpolatedPosition() - Vector2(t->position());
  }
  return {};
}

}  // namespace engine
