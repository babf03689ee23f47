/*
 * Moves the awake swept bodies leg by leg. In each leg Move lets Gather refill candidates_,
 * FirstSolid pick the earliest solid touch and CrossTriggers record the trigger changes up to it;
 * then the touch itself is recorded and the velocity reflected for the next leg. Gather has to
 * come first because the other two read candidates_, and the pointer FirstSolid returns is good
 * only until the next Gather. The triggers a ball is inside are kept on the body, so they carry
 * over between legs and steps.
 */
#include "engine/physics/SweptCircleSolver.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

Vector2 ToVector(const b2Vec2& v) { return {v.x, v.y}; }

// The velocity after a touch: the normal part of the velocity relative to the other body turns
// around by the restitution, friction takes off at most its share of that impulse along the
// surface. Restitution 1 and friction 0 give the exact mirror.
b2Vec2 Reflect(b2Vec2 velocity, b2Vec2 other, b2Vec2 normal, float restitution, float friction) {
  const b2Vec2 relative = velocity - other;
  const float normalSpeed = b2Dot(relative, normal);
  // Already moving apart or just sliding along: without this return a second touch report would
  // turn the ball back into the surface.
  if (normalSpeed >= 0) return velocity;
  // Velocity (3, -4) against a resting floor with normal (0, 1), restitution 1: normalSpeed is -4,
  // push 8, and without friction the result is (3, 4). With friction 0.25 the rub is min(3, 2) = 2
  // and the result (1, 4).
  const float push = -(1 + restitution) * normalSpeed;
  b2Vec2 tangent = relative - normalSpeed * normal;
  // Normalize returns the length it had, and 0 for a near-zero vector, so a head-on hit gets no
  // rub. The min keeps friction from reversing the slide.
  const float slide = tangent.Normalize();
  const float rub = std::min(slide, friction * push);
  return velocity + push * normal - rub * tangent;
}

class GatherQuery final : public b2QueryCallback {
 public:
  explicit GatherQuery(std::vector<b2Fixture*>& found) : found_(found) {}
  bool ReportFixture(b2Fixture* fixture) override {
    // Dynamic shapes are Box2D's; a swept body promises it never needs to meet one.
    if (fixture->GetBody()->GetType() != b2_dynamicBody) found_.push_back(fixture);
    // True keeps the query going; false would end it at this fixture.
    return true;
  }

 private:
  std::vector<b2Fixture*>& found_;
};

}  // namespace

void SweptCircleSolver::Step(b2World& world, const std::vector<Rigidbody2D*>& bodies, float dt,
                             ContactRecorder& recorder) {
  for (Rigidbody2D* body : bodies)
    if (body->swept_ && body->enabled_ && body->body_->IsAwake()) Move(world, *body, dt, recorder);
}

// The exits need the body's own collider, so call this while its fixture is still attached;
// without one the list is cleared and nothing is recorded.
void SweptCircleSolver::EndTriggers(Rigidbody2D& body, ContactRecorder& recorder) {
  Collider2D* self =
      body.body_ && body.body_->GetFixtureList() ? Collider2D::FromFixture(body.body_->GetFixtureList()) : nullptr;
  for (const Handle<Collider2D>& trigger : body.triggersInside_) {
    ContactEvent event;
    event.kind = ContactEvent::Kind::TriggerExit;
    event.a = self;
    event.b = trigger;
    if (self && trigger) recorder.Add(event);
  }
  body.triggersInside_.clear();
}

void SweptCircleSolver::Move(b2World& world, Rigidbody2D& rb, float dt, ContactRecorder& recorder) {
  b2Body& body = *rb.body_;
  b2Fixture* fixture = body.GetFixtureList();
  b2Vec2 velocity = body.GetLinearVelocity();
  const b2Transform xf = body.GetTransform();
  const float angle = body.GetAngle() + body.GetAngularVelocity() * dt;
  Collider2D* self = fixture ? Collider2D::FromFixture(fixture) : nullptr;
  if (!self) {
    // Without its shape the body flies through everything.
    EndTriggers(rb, recorder);
    body.SetTransform(xf.p + dt * velocity, angle);
    return;
  }
  // The cast is unchecked and holds only while the body's first fixture is a circle.
  const auto& circle = static_cast<const b2CircleShape&>(*fixture->GetShape());
  const b2Vec2 offset = b2Mul(xf.q, circle.m_p);
  const float radius = circle.m_radius;
  // The path is followed by the circle's centre, not the body's origin; offset is taken off again
  // when the transform is written back.
  b2Vec2 at = xf.p + offset;
  float left = dt;
  // When the legs run out, the ball stays at its last touch with the reflected velocity and the
  // time in left is dropped.
  for (int leg = 0; leg < kMaxBounces && left > 0; ++leg) {
    const b2Vec2 to = at + left * velocity;
    Gather(world, *self, at, to, radius);
    const CircleSweep sweep(at, to, radius);
    SweepHit hit;
    // A ball that is itself a trigger meets no solids and flies its whole leg.
    const Candidate* solid = self->isTrigger() ? nullptr : FirstSolid(sweep, at, velocity, radius, hit);
    // Runs before the touch is recorded, so that triggers crossed on the way to the solid come
    // first in the recorder. Triggers beyond the touch are left out, since the ball never gets
    // there on this leg.
    CrossTriggers(rb, *self, sweep, solid ? hit.t : 1.f, recorder);
    if (!solid) {
      at = to;
      break;
    }
    at += hit.t * (to - at);
    const b2Vec2 other = solid->fixture->GetBody()->GetLinearVelocity();
    ContactEvent event;
    event.kind = ContactEvent::Kind::CollisionEnter;
    event.a = self;
    event.b = solid->collider;
    // The sweep's normal points from the solid to the ball; the event carries it the other way
    // round, from a towards b.
    event.normal = ToVector(-hit.normal);
    event.pointCount = 1;
    event.points[0] = ToVector(at - radius * hit.normal);
    // Taken before Reflect, so listeners get the speed of the impact and not that of the rebound.
    event.velocityA = ToVector(velocity);
    event.velocityB = ToVector(other);
    recorder.Add(event);
    // The circle leaves the surface at the instant it touches it.
    event.kind = ContactEvent::Kind::CollisionExit;
    recorder.Add(event);
    velocity = Reflect(velocity, other, hit.normal,
                       b2MixRestitution(fixture->GetRestitution(), solid->fixture->GetRestitution()),
                       b2MixFriction(fixture->GetFriction(), solid->fixture->GetFriction()));
    // hit.t is a share of this leg, not of the step: a touch at 0.25 of a 0.02 s leg leaves 0.015
    // s. A touch at 0 uses up no time, so only the leg count ends a run of those.
    left *= 1 - hit.t;
  }
  body.SetTransform(at - offset, angle);
  body.SetLinearVelocity(velocity);
}

void SweptCircleSolver::Gather(b2World& world, const Collider2D& self, b2Vec2 from, b2Vec2 to, float radius) {
  static thread_local std::vector<b2Fixture*> found;
  found.clear();
  // The extra kTouch keeps shapes that are within touching tolerance, but just outside the radius,
  // among the candidates.
  const float reach = radius + CircleSweep::kTouch;
  b2AABB box;
  box.lowerBound = b2Min(from, to) - b2Vec2(reach, reach);
  box.upperBound = b2Max(from, to) + b2Vec2(reach, reach);
  GatherQuery query(found);
  world.QueryAABB(&query, box);
  candidates_.clear();
  for (b2Fixture* fixture : found) {
    Collider2D* other = Collider2D::FromFixture(fixture);
    if (!other || !Physics2D::LayersCollide(self.filterLayer(), other->filterLayer())) continue;
    // The broad phase works with enlarged boxes and also reports shapes that are merely close; the
    // fixture's own box weeds these out before a SweepShape is built.
    if (!b2TestOverlap(box, fixture->GetAABB(0))) continue;
    candidates_.push_back({other, fixture, fixture->IsSensor() || self.isTrigger(), SweepShape::Of(*fixture)});
  }
}

const SweptCircleSolver::Candidate* SweptCircleSolver::FirstSolid(const CircleSweep& leg, b2Vec2 from, b2Vec2 velocity,
                                                                  float radius, SweepHit& hit) const {
  const Candidate* first = nullptr;
  for (const Candidate& candidate : candidates_) {
    if (candidate.trigger) continue;
    std::optional<SweepHit> touch;
    const SweepNearest nearest = CircleSweep::Nearest(candidate.shape, from);
    // A ball resting on a surface is about one radius away from it; the tolerance keeps rounding
    // from making it count as sunk in.
    if (nearest.distance < radius - CircleSweep::kTouch) {
      // Sunk in (a brick moved onto it): pushed back out the nearest way, never drawn deeper.
      if (b2Dot(velocity, nearest.normal) < 0) touch = SweepHit{0, nearest.normal};
    } else {
      touch = leg.FirstTouch(candidate.shape);
    }
    // On equal times the candidate gathered first wins. hit is written only along with first, so
    // the caller may read it only when the result is not null.
    if (touch && (!first || touch->t < hit.t)) {
      first = &candidate;
      hit = *touch;
    }
  }
  return first;
}

// Compares the leg's overlaps with the triggers the body was inside before it, and turns the
// differences into enters and exits. An overlap still open at end stays in triggersInside_ and is
// continued by the next leg.
void SweptCircleSolver::CrossTriggers(Rigidbody2D& body, Collider2D& self, const CircleSweep& leg, float end,
                                      ContactRecorder& recorder) {
  auto& inside = body.triggersInside_;
  std::erase_if(inside, [](const Handle<Collider2D>& trigger) { return !trigger; });
  static thread_local std::vector<bool> seen;
  // seen runs parallel to inside by index, so dead handles are dropped before this line and inside
  // must not change until the leftovers below are collected.
  seen.assign(inside.size(), false);
  crossings_.clear();
  for (const Candidate& candidate : candidates_) {
    if (!candidate.trigger) continue;
    const auto was = std::find_if(inside.begin(), inside.end(),
                                  [&](const Handle<Collider2D>& h) { return h.get() == candidate.collider; });
    const auto span = leg.Overlap(candidate.shape);
    const bool inAtStart = span && span->first <= 0;
    if (was != inside.end()) {
      seen[was - inside.begin()] = true;
      // Listed as inside but not overlapping at the start, because one of the two was moved: it
      // leaves at 0 and may enter again further along.
      if (!inAtStart) crossings_.push_back({0, false, candidate.collider});
    }
    if (!span || span->first > end) continue;
    // With end 0.6, a new trigger spanning 0.2 to 0.5 gives an enter and an exit; one spanning 0.2
    // to 0.8 gives only the enter. One the ball was already in gets no second enter.
    if (was == inside.end() || !inAtStart) crossings_.push_back({span->first, true, candidate.collider});
    if (span->second < end) crossings_.push_back({span->second, false, candidate.collider});
  }
  // Triggers it was inside that are nowhere near any more (moved, switched off, another layer).
  for (size_t i = 0; i < seen.size(); ++i)
    if (!seen[i]) crossings_.push_back({0, false, inside[i].get()});
  if (crossings_.empty()) return;
  // Stable, because equal times must keep the order of pushing: the exit at 0 before a new enter,
  // and an enter before the exit of a span without length.
  std::stable_sort(crossings_.begin(), crossings_.end(),
                   [](const Crossing& x, const Crossing& y) { return x.t < y.t; });
  for (const Crossing& crossing : crossings_) {
    ContactEvent event;
    event.kind = crossing.enter ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::TriggerExit;
    event.a = &self;
    event.b = crossing.collider;
    recorder.Add(event);
    if (crossing.enter)
      inside.emplace_back(crossing.collider);
    else
      std::erase_if(inside, [&](const Handle<Collider2D>& h) { return h.get() == crossing.collider; });
  }
}

}  // namespace engine
