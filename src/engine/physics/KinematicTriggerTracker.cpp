#include "engine/physics/KinematicTriggerTracker.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <functional>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

// A shape on a layer that meets no layer at all (a guide surface) can have no trigger overlap.
bool MeetsSomeLayer(b2Fixture* fixture) {
  const Collider2D* collider = Collider2D::FromFixture(fixture);
  if (!collider) return false;
  for (int layer = 0; layer < Physics2D::kLayerCount; ++layer)
    if (Physics2D::LayersCollide(collider->filterLayer(), layer)) return true;
  return false;
}

bool IdLess(ObjectRegistry::Id x, ObjectRegistry::Id y) {
  return x.index != y.index ? x.index < y.index : x.generation < y.generation;
}

// Collects the trigger overlaps of one kinematic shape with static and kinematic shapes.
class OverlapQuery final : public b2QueryCallback {
 public:
  using Found = std::function<void(Collider2D&, Collider2D&)>;
  OverlapQuery(b2Fixture* fixture, Found found) : fixture_(fixture), found_(std::move(found)) {}

  bool ReportFixture(b2Fixture* other) override {
    b2Body* body = fixture_->GetBody();
    b2Body* otherBody = other->GetBody();
    if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return true;  // Box2D's own
    // Two kinematic bodies meet from both sides; keep one of the two.
    if (otherBody->GetType() == b2_kinematicBody && !std::less<b2Body*>()(body, otherBody)) return true;
    if (!fixture_->IsSensor() && !other->IsSensor()) return true;  // solids only meet dynamic bodies
    Collider2D* a = Collider2D::FromFixture(fixture_);
    Collider2D* b = Collider2D::FromFixture(other);
    if (!a || !b || !Physics2D::LayersCollide(a->filterLayer(), b->filterLayer())) return true;
    if (b2TestOverlap(fixture_->GetShape(), 0, other->GetShape(), 0, body->GetTransform(), otherBody->GetTransform()))
      found_(*a, *b);
    return true;
  }

 private:
  b2Fixture* fixture_;
  Found found_;
};

}  // namespace

bool KinematicTriggerTracker::Less(const Pair& x, const Pair& y) {
  if (x.a.index != y.a.index || x.a.generation != y.a.generation) return IdLess(x.a, y.a);
  return IdLess(x.b, y.b);
}

void KinematicTriggerTracker::Update(b2World& world, ContactRecorder& recorder) {
  current_.clear();
  auto found = [this](Collider2D& a, Collider2D& b) {
    Pair pair{a.objectId(), b.objectId(), &a, &b};
    if (IdLess(pair.b, pair.a)) pair = {pair.b, pair.a, pair.hb, pair.ha};
    current_.push_back(pair);
  };
  sensors_.clear();
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
      if (fixture->IsSensor()) sensors_.push_back(fixture);
  }
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (!MeetsSomeLayer(fixture)) continue;
      OverlapQuery query(fixture, found);
      if (fixture->IsSensor()) {
        world.QueryAABB(&query, fixture->GetAABB(0));
        continue;
      }
      // A solid shape pairs with sensors only; the query's own checks decide as for a search.
      for (b2Fixture* sensor : sensors_)
        if (b2TestOverlap(fixture->GetAABB(0), sensor->GetAABB(0))) query.ReportFixture(sensor);
    }
  }
  if (current_.empty() && previous_.empty()) return;
  std::sort(current_.begin(), current_.end(), Less);
  // Walk both sorted lists: pairs only in this step's list began, pairs only in the last one ended.
  size_t i = 0, j = 0;
  while (i < current_.size() || j < previous_.size()) {
    if (j == previous_.size() || (i < current_.size() && Less(current_[i], previous_[j]))) {
      Emit(current_[i++], true, recorder);
    } else if (i == current_.size() || Less(previous_[j], current_[i])) {
      Emit(previous_[j++], false, recorder);
    } else {
      ++i;
      ++j;
    }
  }
  previous_.swap(current_);
}

void KinematicTriggerTracker::Emit(const Pair& pair, bool enter, ContactRecorder& recorder) const {
  ContactEvent event;
  event.kind = enter ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::TriggerExit;
  event.a = pair.ha;
  event.b = pair.hb;
  recorder.Add(event);
}

}  // namespace engine
