/*
 * Ties a game object to a Box2D body and keeps the two in step. Awake creates the body disabled,
 * and UpdateSimulation then decides whether Box2D or the swept-circle solver moves it. Around each
 * step PhysicsWorld calls SyncFromTransform to take in moves made by game code, and
 * WriteToTransform to hand the result back. The transform's version number tells such moves apart
 * from the body's own writes. Until Awake there is no body, so methods that use it check for null
 * first.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // Without a world Awake never ran, so there is no body to destroy.
  if (!world_) return;
  // The body takes its fixtures with it; the colliders look for another body at the next sync.
  for (Collider2D* collider : colliders_) {
    // Cleared before DestroyBody frees the fixtures, or the colliders would hold dangling
    // pointers.
    collider->fixture_ = nullptr;
    collider->attached_ = nullptr;
    world_->QueueAttach(collider);
  }
  colliders_.clear();
  world_->native().DestroyBody(body_);
  world_->Remove(this);
}

void Rigidbody2D::Awake() {
  world_ = &gameObject().scene()->physics();
  Vector3 p = transform().position();
  b2BodyDef def;
  def.type = ToBox2D(type_);
  def.position.Set(p.x, p.y);
  def.angle = transform().rotation() * Mathf::Deg2Rad;
  def.bullet = bullet_;
  def.enabled = false;  // OnEnable turns it on when the object is active
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->native().CreateBody(&def);
  // Box2D has no depth, so z is kept here for WriteToTransform to put back.
  z_ = p.z;
  previous_ = current_ = {p.x, p.y};
  // The body was just built from this transform, so the next sync has nothing to copy.
  syncedVersion_ = transform().version();
  world_->Add(this);
  AdoptColliders();
}

// Colliders already on this object or below it, with no nearer body, move onto this body.
void Rigidbody2D::AdoptColliders() {
  for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>(true)) {
    if (collider->world_ != world_ || collider->attached_ == this) continue;
    bool nearest = false;
    for (const Transform* t = &collider->transform(); t; t = t->parent()) {
      // Walking up from the collider, this test must come before the search for a body, because
      // this object has one itself. A collider two levels down is adopted unless it or the object
      // between carries a Rigidbody2D.
      if (&t->gameObject() == &gameObject()) {
        nearest = true;
        break;
      }
      if (t->gameObject().GetComponent<Rigidbody2D>()) break;
    }
    if (nearest) collider->Reattach();
  }
}

void Rigidbody2D::OnEnable() {
  enabled_ = true;
  UpdateSimulation();
}

void Rigidbody2D::OnDisable() {
  enabled_ = false;
  UpdateSimulation();
}

// Before Awake just the field is set, and Awake builds the body from it.
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  type_ = type;
  if (body_) body_->SetType(ToBox2D(type));
  UpdateSimulation();
}

void Rigidbody2D::SetSweptCircle(bool swept) {
  sweptCircle_ = swept;
  UpdateSimulation();
}

// Chooses what moves the body; called whenever its type, shapes, swept flag or enabled state may
// have changed. A swept body is disabled in Box2D, otherwise the world step would move it a second
// time.
void Rigidbody2D::UpdateSimulation() {
  if (!body_) return;
  const b2Fixture* fixture = body_->GetFixtureList();
  // A body with no fixture yet counts as a circle, so no warning appears before its shape arrives.
  const bool circle = !fixture || (!fixture->GetNext() && fixture->GetType() == b2Shape::e_circle);
  if (sweptCircle_ && !circle && !warnedShape_) {
    warnedShape_ = true;
    Log::Warning("Rigidbody2D on \"" + gameObject().Path() +
                 "\": a swept circle needs one circle shape; Box2D moves it instead");
  }
  const bool swept = sweptCircle_ && circle && type_ == RigidbodyType2D::Dynamic;
  // Leaving the solver (or the simulation) ends its trigger overlaps, as Box2D does for its own.
  if (swept_ && (!swept || !enabled_)) world_->EndSweptTriggers(*this);
  // Assigned after the test above, which needs the old value to notice the body leaving the
  // solver.
  swept_ = swept;
  const bool inBox2D = enabled_ && !swept_;
  if (body_->IsEnabled() != inBox2D) body_->SetEnabled(inBox2D);
}

Vector2 Rigidbody2D::velocity() const {
  if (!body_) return {};
  const b2Vec2& v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

// Before Awake the value is dropped, unlike the body type and bullet flag, which are stored for
// later.
void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (!body_) return;
  // Box2D moves a body at most 2 units per step, so a 0.02 s step gives 100 units per second.
  // Exceeding it logs one warning per body, and the velocity is passed on uncut. Swept bodies are
  // exempt, as Box2D does not move them.
  float limit = b2_maxTranslation / Time::fixedDeltaTime();
  if (!swept_ && velocity.sqrMagnitude() > limit * limit && !warnedSpeed_) {
    warnedSpeed_ = true;
    Log::Warning("Rigidbody2D on \"" + gameObject().Path() + "\": speed " + std::to_string(velocity.magnitude()) +
                 " is above the " + std::to_string(limit) + " units per second that one step can move");
  }
  body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : 0.f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetBullet(bool bullet) {
  bullet_ = bullet;
  if (body_) body_->SetBullet(bullet);
}

bool Rigidbody2D::IsSleeping() const { return !body_ || !body_->IsAwake(); }

void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::simulated() const { return body_ && enabled_; }

Vector2 Rigidbody2D::position() const {
  if (!body_) return current_;
  const b2Vec2& p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * Mathf::Rad2Deg : 0.f; }

// Position to draw between two fixed steps. If game code has moved the transform since the last
// sync, that position wins. Otherwise, with previous x 1, current x 2 and an interpolation of
// 0.25, the result is 1.25.
Vector2 Rigidbody2D::interpolatedPosition() const {
  if (!body_ || transform().version() != syncedVersion_) {
    Vector3 p = transform().position();
    return {p.x, p.y};
  }
  if (!interpolate_) return current_;
  return Vector2::Lerp(previous_, current_, Time::fixedInterpolation());
}

void Rigidbody2D::SyncFromTransform() {
  if (!body_) return;
  uint64_t version = transform().version();
  if (version == syncedVersion_) return;
  Vector3 p = transform().position();
  z_ = p.z;
  body_->SetTransform({p.x, p.y}, transform().rotation() * Mathf::Deg2Rad);
  // Both are set so that interpolation does not slide the object across the jump.
  previous_ = current_ = {p.x, p.y};
  syncedVersion_ = version;
}

void Rigidbody2D::WriteToTransform() {
  // Done before the early return, so a body that has fallen asleep stops interpolating and rests
  // at current_.
  previous_ = current_;
  if (!body_ || type_ == RigidbodyType2D::Static || !enabled_ || !body_->IsAwake()) return;
  const b2Vec2& p = body_->GetPosition();
  current_ = {p.x, p.y};
  // Taken before the writes below raise it, to recognise colliders that were up to date until now.
  uint64_t before = transform().version();
  transform().SetPosition({p.x, p.y, z_});
  transform().SetRotation(body_->GetAngle() * Mathf::Rad2Deg);
  // Marks the change as the body's own, so SyncFromTransform does not copy it back.
  syncedVersion_ = transform().version();
  // Shapes on this object moved with the body; they need no rebuild for it.
  for (Collider2D* collider : colliders_)
    if (collider->syncedVersion_ == before && &collider->gameObject() == &gameObject())
      collider->syncedVersion_ = syncedVersion_;
}

}  // namespace engine
