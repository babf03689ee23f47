#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/KinematicTriggerTracker.h"
#include "engine/physics/LayerContactFilter.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SweptCircleSolver.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D's continuous pass looks for the earliest impact over every contact of the world, again
// after each impact, and a fast body's broad-phase box grows with four times its travel: with
// hundreds of fast bullets one long step costs far more than several short ones. A step is cut
// so that no dynamic body travels further than this in one piece.
constexpr float kMaxTravelPerSubStep = 0.5f;
constexpr int kMaxSubSteps = 8;

template <class T>
void EraseAll(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Calls f on every enabled component of the object, unless it is inactive or being destroyed.
// Callbacks may add components or deactivate the object, so each step re-reads the list.
template <class F>
void SendToObject(GameObject& object, F&& f) {
  if (object.IsDestroying() || !object.activeInHierarchy()) return;
  const auto& components = object.components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    if (component->isActiveAndEnabled()) f(*component);
  }
}

// The collider's own object hears of the contact, and so does its body's object when the
// collider sits on a parent's body.
template <class F>
void SendToSide(Collider2D& self, F&& f) {
  GameObject& own = self.gameObject();
  Rigidbody2D* body = self.attachedRigidbody();
  SendToObject(own, f);
  if (body && &body->gameObject() != &own) SendToObject(body->gameObject(), f);
}

Collision2D MakeCollision(const ContactEvent& e, Collider2D& self, Collider2D& other, bool selfIsA) {
  Collision2D c;
  c.collider = &other;
  c.otherCollider = &self;
  c.rigidbody = other.attachedRigidbody();
  c.gameObject = &other.gameObject();
  if (e.kind != ContactEvent::Kind::CollisionEnter) return c;
  // The event's normal runs from a to b; each side gets the one pointing at itself.
  c.normal = selfIsA ? -e.normal : e.normal;
  c.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
  c.contactCount = e.pointCount;
  for (int i = 0; i < e.pointCount; ++i) c.contacts[i] = {e.points[i], c.normal};
  return c;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : settings_(settings),
      world_(std::make_unique<b2World>(b2Vec2(0.f, 0.f))),
      filter_(std::make_unique<LayerContactFilter>()),
      recorder_(std::make_unique<ContactRecorder>()),
      kinematic_(std::make_unique<KinematicTriggerTracker>()),
      swept_(std::make_unique<SweptCircleSolver>()),
      matrixVersion_(settings.version) {
  world_->SetContactFilter(filter_.get());
  world_->SetContactListener(recorder_.get());
  delivering_.reserve(1024);
}

PhysicsWorld::~PhysicsWorld() {
  // The engine frees every object first, so no body or collider is left to point here.
  world_->SetContactListener(nullptr);
}

void PhysicsWorld::Remove(Rigidbody2D* body) { EraseAll(bodies_, body); }

void PhysicsWorld::EndSweptTriggers(Rigidbody2D& body) { SweptCircleSolver::EndTriggers(body, *recorder_); }

void PhysicsWorld::Remove(Collider2D* collider) {
  EraseAll(colliders_, collider);
  EraseAll(pendingAttach_, collider);
}

void PhysicsWorld::SyncTransforms() {
  if (!pendingAttach_.empty()) {
    std::vector<Collider2D*> pending;
    pending.swap(pendingAttach_);
    for (Collider2D* collider : pending) {
      if (!collider->wantsShape_ || collider->attached_ || collider->ownBody_) continue;
      collider->Attach();
      collider->CreateShape();
    }
  }
  for (Rigidbody2D* body : bodies_) body->SyncFromTransform();
  for (Collider2D* collider : colliders_) collider->Sync();
  // Shapes may have come or gone: each body goes to the solver its shapes allow.
  for (Rigidbody2D* body : bodies_) body->UpdateSimulation();
  if (matrixVersion_ != settings_.version) {
    matrixVersion_ = settings_.version;
    RefilterAll();
  }
}

void PhysicsWorld::RefilterAll() {
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

int PhysicsWorld::SubSteps(float dt) const {
  float fastest = 0;
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
    if (body->GetType() == b2_dynamicBody && body->IsEnabled() && body->IsAwake())
      fastest = std::max(fastest, body->GetLinearVelocity().LengthSquared());
  const float travel = std::sqrt(fastest) * dt;
  return std::clamp(static_cast<int>(std::ceil(travel / kMaxTravelPerSubStep)), 1, kMaxSubSteps);
}

void PhysicsWorld::Step(float dt) {
  SyncTransforms();
  const int pieces = SubSteps(dt);
  lastStep_ = {};
  lastStep_.pieces = pieces;
  const auto sweptStart = std::chrono::steady_clock::now();
  swept_->Step(*world_, bodies_, dt, *recorder_);
  lastStep_.sweptMs = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - sweptStart).count();
  for (int piece = 0; piece < pieces; ++piece) {
    world_->Step(dt / pieces, kVelocityIterations, kPositionIterations);
    const b2Profile& profile = world_->GetProfile();
    lastStep_.stepMs += profile.step;
    lastStep_.collideMs += profile.collide;
    lastStep_.solveMs += profile.solve;
    lastStep_.continuousMs += profile.solveTOI;
  }
  kinematic_->Update(*world_, *recorder_);
  for (Rigidbody2D* body : bodies_) body->WriteToTransform();
}

void PhysicsWorld::DeliverContacts() {
  // Events that the callbacks cause (a deactivated ball ends its contacts) gather in the
  // recorder's list meanwhile and wait for the next delivery.
  delivering_.swap(recorder_->events());
  for (const ContactEvent& event : delivering_) Deliver(event);
  delivering_.clear();
}

void PhysicsWorld::Deliver(const ContactEvent& event) {
  using Kind = ContactEvent::Kind;
  const bool collision = event.kind == Kind::CollisionEnter || event.kind == Kind::CollisionExit;
  const bool enter = event.kind == Kind::CollisionEnter || event.kind == Kind::TriggerEnter;
  // Side a first, then side b; the colliders are looked up again in between, since a callback
  // may have ended either of them.
  for (int side = 0; side < 2; ++side) {
    Collider2D* a = event.a.get();
    Collider2D* b = event.b.get();
    if (!a || !b) return;
    Collider2D& self = side == 0 ? *a : *b;
    Collider2D& other = side == 0 ? *b : *a;
    if (collision) {
      Collision2D info = MakeCollision(event, self, other, side == 0);
      SendToSide(self, [&](Component& c) {
        if (enter)
          c.OnCollisionEnter2D(info);
        else
          c.OnCollisionExit2D(info);
      });
    } else {
      SendToSide(self, [&](Component& c) {
        if (enter)
          c.OnTriggerEnter2D(other);
        else
          c.OnTriggerExit2D(other);
      });
    }
  }
}

}  // namespace engine
