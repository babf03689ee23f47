#pragma once
// What a component learns about a collision in OnCollisionEnter2D/OnCollisionExit2D. Built by the
// PhysicsWorld after the step for each side of a touching pair; every pointer is borrowed and
// valid for the duration of the callback.
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
  Vector2 point;   // world position of the contact
  Vector2 normal;  // unit normal from the other collider toward this one
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other object's collider
  Collider2D* otherCollider = nullptr;  // this object's own collider in the pair
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, nullptr when static
  GameObject* gameObject = nullptr;     // the other object
  /// The other body's velocity minus this one's when they met (zero on exit).
  Vector2 relativeVelocity;
  /// Unit normal from the other collider toward this one (zero on exit).
  Vector2 normal;
  std::array<ContactPoint2D, 2> contacts{};
  int contactCount = 0;  // 1 or 2 on enter, 0 on exit

  const ContactPoint2D& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace engine
