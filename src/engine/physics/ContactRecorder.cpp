/*
 * Turns Box2D's begin and end callbacks into self-contained events, appended in the order they
 * arrive. Everything needed later is copied out at once, since a contact does not outlast its
 * callback reliably.
 */
#include "engine/physics/ContactRecorder.h"

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

Vector2 ToVector(const b2Vec2& v) { return {v.x, v.y}; }

ContactEvent MakeEvent(b2Contact* contact, bool begin) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  ContactEvent e;
  e.a = Collider2D::FromFixture(fa);
  e.b = Collider2D::FromFixture(fb);
  // One sensor is enough to make the pair a trigger; its event carries no points, normal or
  // velocities.
  if (fa->IsSensor() || fb->IsSensor()) {
    e.kind = begin ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::TriggerExit;
    return e;
  }
  e.kind = begin ? ContactEvent::Kind::CollisionEnter : ContactEvent::Kind::CollisionExit;
  if (!begin) return e;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  e.pointCount = static_cast<uint8_t>(contact->GetManifold()->pointCount);
  e.normal = ToVector(manifold.normal);
  for (int i = 0; i < e.pointCount; ++i) e.points[i] = ToVector(manifold.points[i]);
  // Velocities are taken now because the solver may change them before the event is delivered.
  e.velocityA = ToVector(fa->GetBody()->GetLinearVelocity());
  e.velocityB = ToVector(fb->GetBody()->GetLinearVelocity());
  return e;
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) { events_.push_back(MakeEvent(contact, true)); }

void ContactRecorder::EndContact(b2Contact* contact) { events_.push_back(MakeEvent(contact, false)); }

}  // namespace engine
