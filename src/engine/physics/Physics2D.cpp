/*
 * Answers ray, circle and box queries on the active scene's Box2D world and edits the settings
 * held by the engine context. A query that passes its argument checks syncs the world, then
 * gathers fixtures through a Box2D callback that applies Accept. Raycast lets Box2D shorten the
 * ray hit by hit, while the circle and box queries collect fixtures by bounding box and then test
 * the true outlines. Changes to the layer matrix raise a version number, which PhysicsWorld
 * compares at its next sync to refilter contacts.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>

#include "engine/core/Scene.h"
#include "engine/physics/CircleSweep.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/EngineContext.h"

namespace engine {
namespace {

PhysicsSettings& settings() { return EngineContext::Get().physicsSettings; }

bool ValidLayer(int layer) { return layer >= 0 && layer < Physics2D::kLayerCount; }

// Syncing may create shapes, so take fixture pointers after this call and not before it.
PhysicsWorld& ActiveWorld() {
  PhysicsWorld& world = SceneManager::GetActiveScene().physics();
  world.SyncTransforms();
  return world;
}

// The one filter shared by the queries: the fixture must belong to a collider, its layer's bit
// must be set in the mask, and a sensor passes only while queriesHitTriggers is on. The default
// mask -1 has all 32 bits set.
bool Accept(b2Fixture* fixture, int layerMask) {
  const Collider2D* c = Collider2D::FromFixture(fixture);
  return c && LayerMask::Contains(layerMask, c->filterLayer()) &&
         (!fixture->IsSensor() || settings().queriesHitTriggers);
}

// A distance proxy of the shape without Box2D's polygon skin, so that queries see the true outline.
b2DistanceProxy TrueOutline(const b2Shape* shape) {
  b2DistanceProxy proxy;
  proxy.Set(shape, 0);
  // A polygon's radius is just the skin, but a circle's radius is its actual size and must stay.
  if (shape->GetType() == b2Shape::e_polygon) proxy.m_radius = 0.f;
  return proxy;
}

// Gap between two placed shapes, 0 when they overlap. With useRadii the gap and the closest points
// are measured from the rounded surfaces, so circles count at full size.
b2DistanceOutput Distance(const b2DistanceProxy& a, const b2Transform& xa, const b2DistanceProxy& b,
                          const b2Transform& xb) {
  b2DistanceInput input;
  input.proxyA = a;
  input.proxyB = b;
  input.transformA = xa;
  input.transformB = xb;
  input.useRadii = true;
  b2SimplexCache cache;
  // b2Distance reads the cache as a starting guess; a count of 0 tells it there is none.
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output;
}

// The tolerance is about 1.2e-6 units, enough to let touching shapes pass despite rounding.
bool Overlap(const b2Shape* a, const b2Transform& xa, const b2Shape* b, const b2Transform& xb) {
  return Distance(TrueOutline(a), xa, TrueOutline(b), xb).distance < 10.f * b2_epsilon;
}

// Box2D reports fixtures along a ray in no particular order. Returning the fraction cuts the ray
// there, so a later report can only be nearer and the last one stored is the closest.
class ClosestRay final : public b2RayCastCallback {
 public:
  explicit ClosestRay(int mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    // -1 makes Box2D skip this fixture and keep the ray's length; 0 would end the cast.
    if (!Accept(fixture, mask_)) return -1.f;
    hit.collider = Collider2D::FromFixture(fixture);
    hit.point = {point.x, point.y};
    hit.normal = {normal.x, normal.y};
    hit.fraction = fraction;
    return fraction;
  }
  RaycastHit2D hit;

 private:
  int mask_;
};

// Collects accepted fixtures whose broad-phase box meets the queried one. Those boxes are larger
// than the shapes, so callers must still test the outlines.
class FixturesInBox final : public b2QueryCallback {
 public:
  explicit FixturesInBox(int mask) : mask_(mask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (Accept(fixture, mask_)) found.push_back(fixture);
    return true;
  }
  std::vector<b2Fixture*> found;

 private:
  int mask_;
};

struct QueryBox {
  b2PolygonShape shape;
  b2Transform at;
};

QueryBox MakeBox(Vector2 center, Vector2 size, float angle) {
  QueryBox box;
  // SetAsBox wants half sizes. Negative sizes are mirrored and tiny ones raised to the slop, since
  // a flat box is no valid polygon: size (2, 0) gives half sizes 1 and 0.005.
  box.shape.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_linearSlop),
                     std::max(std::fabs(size.y) * 0.5f, b2_linearSlop));
  box.at.Set({center.x, center.y}, angle * Mathf::Deg2Rad);
  return box;
}

// The box does not turn while it moves, so the bounds of its start and end together cover the
// whole sweep. A zero translation leaves just the box itself.
std::vector<b2Fixture*> Candidates(PhysicsWorld& world, const QueryBox& box, b2Vec2 translation, int mask) {
  b2AABB aabb, end;
  box.shape.ComputeAABB(&aabb, box.at, 0);
  b2Transform moved(box.at.p + translation, box.at.q);
  box.shape.ComputeAABB(&end, moved, 0);
  aabb.Combine(end);
  FixturesInBox query(mask);
  world.native().QueryAABB(&query, aabb);
  // found is a member, not a local, so without the move the list would be copied.
  return std::move(query.found);
}

bool Overlaps(const QueryBox& box, b2Fixture* fixture) {
  return Overlap(&box.shape, box.at, fixture->GetShape(), fixture->GetBody()->GetTransform());
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  float length = direction.magnitude();
  // Written as !(distance > 0) so that NaN is refused too.
  if (length < 1e-9f || !(distance > 0.f)) return {};
  distance = std::min(distance, kMaxCastDistance);
  // Dividing by length makes the scale of direction irrelevant: direction (0, 2) with distance 5
  // ends 5 units above the origin, not 10.
  Vector2 end = origin + direction * (distance / length);
  ClosestRay ray(layerMask);
  ActiveWorld().native().RayCast(&ray, {origin.x, origin.y}, {end.x, end.y});
  ray.hit.distance = ray.hit.fraction * distance;
  ray.hit.centroid = ray.hit.point;
  return ray.hit.collider ? ray.hit : RaycastHit2D{};
}

// Tests each candidate in the bounds of the swept circle and keeps the earliest touch. A radius of
// 0 is allowed; a negative or NaN radius hits nothing.
RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
  const Vector2 unit = direction.normalized();
  if (unit == Vector2{} || !(distance > 0.f) || !(radius >= 0.f)) return {};
  distance = std::min(distance, kMaxCastDistance);
  const b2Vec2 from(origin.x, origin.y);
  const b2Vec2 to = from + distance * b2Vec2(unit.x, unit.y);
  const float reach = radius + CircleSweep::kTouch;
  b2AABB box;
  box.lowerBound = b2Min(from, to) - b2Vec2(reach, reach);
  box.upperBound = b2Max(from, to) + b2Vec2(reach, reach);
  FixturesInBox query(layerMask);
  ActiveWorld().native().QueryAABB(&query, box);
  const CircleSweep sweep(from, to, radius);
  RaycastHit2D hit;
  for (b2Fixture* fixture : query.found) {
    // The solver's balls pass through triggers and never meet dynamic bodies; neither does the cast.
    if (fixture->IsSensor() || fixture->GetBody()->GetType() == b2_dynamicBody) continue;
    const std::optional<SweepHit> touch = sweep.FirstTouch(SweepShape::Of(*fixture));
    // hit.fraction starts at 0, so the collider check is what lets the first touch in. On a tie
    // the earlier candidate stays.
    if (!touch || (hit.collider && touch->t >= hit.fraction)) continue;
    const b2Vec2 centre = from + touch->t * (to - from);
    hit.collider = Collider2D::FromFixture(fixture);
    hit.fraction = touch->t;
    hit.distance = touch->t * distance;
    hit.normal = {touch->normal.x, touch->normal.y};
    hit.centroid = {centre.x, centre.y};
    // The normal points from the surface to the circle, so the touch lies one radius back from the
    // centre: centre (0, 3), normal (0, 1) and radius 1 give (0, 2).
    hit.point = hit.centroid - hit.normal * radius;
  }
  return hit;
}

// Results come in the order Box2D's tree reports them, not by distance.
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
  QueryBox box = MakeBox(center, size, angle);
  std::vector<Collider2D*> result;
  for (b2Fixture* fixture : Candidates(ActiveWorld(), box, b2Vec2_zero, layerMask))
    if (Overlaps(box, fixture)) result.push_back(Collider2D::FromFixture(fixture));
  return result;
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 center, Vector2 size, float angle, Vector2 direction,
                                                float distance, int layerMask) {
  Vector2 unit = direction.normalized();
  // A zero direction or an unusable distance does not cancel the call; it becomes a plain overlap
  // test.
  distance = unit == Vector2{} || !(distance > 0.f) ? 0.f : std::min(distance, kMaxCastDistance);
  b2Vec2 translation(unit.x * distance, unit.y * distance);
  QueryBox box = MakeBox(center, size, angle);
  std::vector<RaycastHit2D> hits;
  for (b2Fixture* fixture : Candidates(ActiveWorld(), box, translation, layerMask)) {
    RaycastHit2D hit;
    hit.collider = Collider2D::FromFixture(fixture);
    // Colliders overlapping at the start skip the sweep and keep fraction and distance 0, which
    // sorts them first.
    if (Overlaps(box, fixture)) {
      hit.point = center;
      hit.normal = -unit;
      hits.push_back(hit);
      continue;
    }
    if (distance == 0.f) continue;
    // Sweep the box (shape B) against the fixture (shape A) standing still.
    b2ShapeCastInput input;
    input.proxyA = TrueOutline(fixture->GetShape());
    input.transformA = fixture->GetBody()->GetTransform();
    input.proxyB = TrueOutline(&box.shape);
    input.transformB = box.at;
    input.translationB = translation;
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input)) continue;
    // Box2D stops a little short of contact; close the remaining gap along the normal.
    b2Transform stopped(box.at.p + output.lambda * translation, box.at.q);
    b2DistanceOutput gap = Distance(input.proxyA, input.transformA, input.proxyB, stopped);
    // How far the full translation moves the box toward the surface; the normal points from the
    // fixture to the box.
    float closing = -b2Dot(translation, output.normal);
    float lambda = output.lambda;
    // With translation (4, 0) and normal (-1, 0), closing is 4, so a gap of 0.02 adds 0.005 to
    // lambda. The check avoids dividing by zero on a grazing sweep, and the cap keeps the hit
    // within the cast.
    if (closing > b2_epsilon) lambda = std::min(1.f, lambda + gap.distance / closing);
    hit.point = {gap.pointA.x, gap.pointA.y};
    hit.normal = {output.normal.x, output.normal.y};
    hit.fraction = lambda;
    hit.distance = lambda * distance;
    hits.push_back(hit);
  }
  // Stable, so equal fractions keep the order in which they were found, and BoxCast picks the
  // first of them.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.fraction < y.fraction; });
  return hits;
}

// Costs as much as BoxCastAll, since the full list is built and sorted first.
RaycastHit2D Physics2D::BoxCast(Vector2 center, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask) {
  std::vector<RaycastHit2D> hits = BoxCastAll(center, size, angle, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  assert(ValidLayer(layer1) && ValidLayer(layer2) && "physics layers are 0..31");
  // Where asserts are compiled out, this still prevents an index or shift out of range.
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
  PhysicsSettings& s = settings();
  if (ignore) {
    // Both rows change because LayersCollide reads only the first layer's row: ignoring 3 and 5
    // clears bit 5 of row 3 and bit 3 of row 5.
    s.collides[layer1] &= ~(1u << layer2);
    s.collides[layer2] &= ~(1u << layer1);
  } else {
    s.collides[layer1] |= 1u << layer2;
    s.collides[layer2] |= 1u << layer1;
  }
  ++s.version;
}

// An invalid layer reads as ignored, because LayersCollide returns false for it.
bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) { return !LayersCollide(layer1, layer2); }

bool Physics2D::LayersCollide(int layer1, int layer2) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  return (settings().collides[layer1] >> layer2) & 1u;
}

bool Physics2D::queriesHitTriggers() { return settings().queriesHitTriggers; }

// No version change is needed: Accept reads the flag during each query, and contacts do not depend
// on it.
void Physics2D::SetQueriesHitTriggers(bool hit) { settings().queriesHitTriggers = hit; }

void Physics2D::ResetSettings() {
  EngineContext* context = EngineContext::TryGet();
  if (!context) return;
  PhysicsSettings& s = context->physicsSettings;
  s.collides.fill(~0u);
  s.queriesHitTriggers = false;
  // Raised rather than set back to its initial value, which could equal the version a world
  // remembers and hide the reset.
  ++s.version;
}

}  // namespace engine
