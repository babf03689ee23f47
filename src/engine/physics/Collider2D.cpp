/*
 * Keeps one Box2D fixture in step with a component's geometry, transform, layer and material.
 * Awake stores the world, OnEnable picks a body and builds the fixture, and the setters only flag
 * a change that Sync applies later. Either attached_ or ownBody_ supplies the body. A fixture is
 * removed before its collider changes body, because DestroyShape still needs the old attachment.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr float kDefaultFriction = 0.4f;
constexpr float kPlacementTolerance = 1e-5f;

bool Near(float a, float b) { return std::fabs(a - b) <= kPlacementTolerance; }

// True for 3..8 points that form a convex polygon of some area, with no two points closer than
// Box2D's weld distance: what b2PolygonShape::Set needs to keep the points as they are.
bool IsUsableConvex(const b2Vec2* points, int count) {
  if (count < 3 || count > b2_maxPolygonVertices) return false;
  const float weld = 0.5f * b2_linearSlop;
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (b2DistanceSquared(points[i], points[j]) < weld * weld) return false;
  // The signs of the turns must agree, but either sign passes: a negative scale on one axis
  // mirrors the outline and reverses its winding.
  int sign = 0;
  float area = 0;
  for (int i = 0; i < count; ++i) {
    const b2Vec2& p = points[i];
    const b2Vec2& q = points[(i + 1) % count];
    const b2Vec2& r = points[(i + 2) % count];
    float turn = b2Cross(q - p, r - q);
    area += b2Cross(p, q);
    if (std::fabs(turn) <= b2_epsilon) return false;  // collinear corner
    int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return std::fabs(area) * 0.5f > b2_epsilon;
}

}  // namespace

Collider2D* Collider2D::FromFixture(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// A null world_ means Awake never ran, so there is nothing to undo. Otherwise the shape goes
// first, while attached_ is still set for ending swept triggers, and the own body goes before
// world_ is let go.
Collider2D::~Collider2D() {
  if (!world_) return;
  DestroyShape();
  Detach();
  DestroyOwnBody();
  world_->Remove(this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  MarkShapeDirty();
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  MarkShapeDirty();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  material_ = std::move(material);
  MarkShapeDirty();
}

void Collider2D::Awake() {
  world_ = &gameObject().scene()->physics();
  world_->Add(this);
}

void Collider2D::OnEnable() {
  wantsShape_ = true;
  if (!world_) return;
  if (!attached_ && !ownBody_) Attach();
  CreateShape();
}

// The attachment or own body is kept, so enabling again only has to build the fixture.
void Collider2D::OnDisable() {
  wantsShape_ = false;
  DestroyShape();
}

b2Body* Collider2D::body() const { return attached_ ? attached_->body_ : ownBody_; }

void Collider2D::Attach() {
  Rigidbody2D* rb = gameObject().GetComponentInParent<Rigidbody2D>();
  if (rb && rb->body_ && rb->world_ == world_) {
    attached_ = rb;
    rb->colliders_.push_back(this);
    // A static body left from a time without a usable Rigidbody2D is no longer needed once the
    // collider is attached.
    DestroyOwnBody();
  } else {
    EnsureOwnBody();
  }
}

void Collider2D::Detach() {
  if (!attached_) return;
  auto& list = attached_->colliders_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  attached_ = nullptr;
}

// Attach adds this collider to the body's list without looking for duplicates, so Detach has to
// come before it.
void Collider2D::Reattach() {
  DestroyShape();
  Detach();
  Attach();
  CreateShape();
}

void Collider2D::EnsureOwnBody() {
  if (ownBody_) return;
  b2BodyDef def;
  def.type = b2_staticBody;
  Vector3 p = transform().position();
  def.position.Set(p.x, p.y);
  def.angle = transform().rotation() * Mathf::Deg2Rad;
  ownBody_ = world_->native().CreateBody(&def);
}

void Collider2D::DestroyOwnBody() {
  if (!ownBody_) return;
  // Box2D destroys a body's fixtures along with it, so the pointer is cleared here to keep it from
  // dangling.
  if (fixture_ && fixture_->GetBody() == ownBody_) fixture_ = nullptr;
  world_->native().DestroyBody(ownBody_);
  ownBody_ = nullptr;
}

void Collider2D::MoveOwnBody() {
  Vector3 p = transform().position();
  float angle = transform().rotation() * Mathf::Deg2Rad;
  const b2Vec2& at = ownBody_->GetPosition();
  if (at.x != p.x || at.y != p.y || ownBody_->GetAngle() != angle) ownBody_->SetTransform({p.x, p.y}, angle);
}

Collider2D::Placement Collider2D::ComputePlacement() const {
  Placement placement;
  Vector3 scale = transform().lossyScale();
  placement.scale = {scale.x, scale.y};
  if (attached_ && &attached_->gameObject() != &gameObject()) {
    const b2Body* parentBody = attached_->body_;
    Vector3 world = transform().position();
    // Turns the world position into the body's frame: for a body at (2, 0) turned by 90 degrees, a
    // collider at (2, 3) gets local (3, 0). A collider on the body's own object skips this and
    // keeps a zero position and angle.
    b2Vec2 local = b2MulT(parentBody->GetTransform(), b2Vec2(world.x, world.y));
    placement.position = {local.x, local.y};
    placement.angle = transform().rotation() * Mathf::Deg2Rad - parentBody->GetAngle();
  }
  return placement;
}

// Does nothing if a fixture already exists, so a rebuild must call DestroyShape first.
void Collider2D::CreateShape() {
  b2Body* target = body();
  if (!world_ || !wantsShape_ || !target || fixture_) return;
  // The body must stand where its transform is before the shape is placed relative to it.
  if (attached_)
    attached_->SyncFromTransform();
  else
    MoveOwnBody();
  placement_ = ComputePlacement();
  // These are recorded before the geometry is checked, so an unusable shape is not tried again on
  // each Sync, only after the transform changes or the shape is flagged dirty.
  syncedVersion_ = transform().version();
  layer_ = gameObject().layer();
  materialVersion_ = material_ ? material_->version() : 0;
  shapeDirty_ = false;

  const Placement& at = placement_;
  const b2Rot rot(at.angle);
  auto place = [&](Vector2 p) {
    return b2Mul(rot, b2Vec2(p.x * at.scale.x, p.y * at.scale.y)) + b2Vec2(at.position.x, at.position.y);
  };
  ColliderGeometry g = geometry();
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2Shape* shape = nullptr;
  if (g.kind == ColliderGeometry::Kind::Circle) {
    // The absolute values let mirrored objects work: radius 0.5 under scale (-3, 2) becomes 1.5.
    circle.m_radius = g.radius * std::max(std::fabs(at.scale.x), std::fabs(at.scale.y));
    circle.m_p = place(g.center);
    if (circle.m_radius > b2_linearSlop) shape = &circle;
  } else {
    b2Vec2 points[b2_maxPolygonVertices];
    int count = std::min(g.count, static_cast<int>(b2_maxPolygonVertices));
    for (int i = 0; i < count; ++i) points[i] = place(g.points[i]);
    // An outline with more corners than Box2D allows is refused whole, not cut short: the clamped
    // count then differs from g.count.
    if (g.count == count && IsUsableConvex(points, count)) {
      polygon.Set(points, count);
      shape = &polygon;
    }
  }
  if (!shape) {
    // The error is logged once and not again until a usable shape has been built in between.
    if (!reportedInvalid_)
      Log::Error("Collider2D on \"" + gameObject().Path() +
                 "\" has no usable shape (too small, or not 3 to 8 convex points); it collides with nothing");
    reportedInvalid_ = true;
    return;
  }
  reportedInvalid_ = false;

  b2FixtureDef def;
  def.shape = shape;
  def.density = 1.f;
  def.friction = material_ ? material_->friction() : kDefaultFriction;
  def.restitution = material_ ? material_->bounciness() : 0.f;
  def.restitutionThreshold = 0.f;  // elastic bounces stay elastic at any speed
  def.isSensor = isTrigger_;
  // FromFixture reads this pointer back, which is how contact events and layer filtering find the
  // collider.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixture_ = target->CreateFixture(&def);
}

void Collider2D::DestroyShape() {
  if (!fixture_) return;
  if (attached_ && attached_->swept_) world_->EndSweptTriggers(*attached_);
  fixture_->GetBody()->DestroyFixture(fixture_);
  fixture_ = nullptr;
}

// Needs a non-null material_, which Sync checks. It changes the existing fixture in place, so a
// new friction or bounciness does not break off current contacts.
void Collider2D::UpdateMaterial() {
  materialVersion_ = material_->version();
  if (!fixture_) return;
  fixture_->SetFriction(material_->friction());
  fixture_->SetRestitution(material_->bounciness());
  // Contacts mix the two materials when they begin; touching ones take the new values now.
  for (b2ContactEdge* edge = fixture_->GetBody()->GetContactList(); edge; edge = edge->next) {
    b2Contact* contact = edge->contact;
    // The list covers the whole body, which may carry other colliders' fixtures, so contacts
    // without this fixture are skipped.
    if (contact->GetFixtureA() != fixture_ && contact->GetFixtureB() != fixture_) continue;
    contact->ResetFriction();
    contact->ResetRestitution();
  }
}

void Collider2D::Sync() {
  // Changes made while disabled are not lost: CreateShape reads the layer, material and transform
  // afresh on enabling.
  if (!world_ || !wantsShape_) return;
  int layer = gameObject().layer();
  if (layer != layer_) {
    layer_ = layer;
    // Refilter makes Box2D ask the contact filter again, and that reads layer_, so the new layer
    // must be stored first.
    if (fixture_) fixture_->Refilter();
  }
  if (material_ && material_->version() != materialVersion_) UpdateMaterial();
  uint64_t version = transform().version();
  if (version == syncedVersion_ && !shapeDirty_) return;
  syncedVersion_ = version;
  if (!attached_ && ownBody_) MoveOwnBody();
  // A child moving along with its body changes version but not its relative placement, so the
  // fixture and its contacts are kept. placement_ is left as built, so small drifts add up against
  // it until they pass the tolerance and cause a rebuild.
  if (!shapeDirty_ && fixture_) {
    Placement now = ComputePlacement();
    const Placement& was = placement_;
    if (now.scale == was.scale && Near(now.angle, was.angle) && Near(now.position.x, was.position.x) &&
        Near(now.position.y, was.position.y))
      return;
  }
  DestroyShape();
  CreateShape();
}

}  // namespace engine
