#pragma once
// Test fixture for the physics: a fresh engine (EngineTest) with default physics settings, and
// builders for the few kinds of objects the tests need: walls, balls and triggers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Counts the contact callbacks of its object and keeps the last collision; hooks let a test
// react inside a callback.
class ContactLog : public engine::Component {
 public:
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    ++collisionEnters;
    last = c;
    if (onCollision) onCollision(c);
  }
  void OnCollisionExit2D(const engine::Collision2D&) override { ++collisionExits; }
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    ++triggerEnters;
    lastTrigger = &other.gameObject();
    if (onTrigger) onTrigger(other);
  }
  void OnTriggerExit2D(engine::Collider2D&) override { ++triggerExits; }

  int collisionEnters = 0, collisionExits = 0, triggerEnters = 0, triggerExits = 0;
  engine::Collision2D last;
  engine::GameObject* lastTrigger = nullptr;
  std::function<void(const engine::Collision2D&)> onCollision;
  std::function<void(engine::Collider2D&)> onTrigger;
};

class PhysicsFixture : public EngineTest {
 protected:
  static constexpr float kStep = 0.02f;

  void SetUp() override {
    EngineTest::SetUp();
    engine::Physics2D::ResetSettings();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Physics2D::ResetSettings();
  }

  /// Runs n frames of exactly one fixed step each.
  static void Steps(int n) { Frames(n, kStep); }

  static engine::GameObject* Make(const std::string& name, engine::Vector2 at, int layer) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetPosition(at);
    o->SetLayer(layer);
    return o;
  }

  /// A static box (no body of its own).
  static engine::GameObject* Box(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                                 int layer = 0) {
    engine::GameObject* o = Make(name, center, layer);
    o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return o;
  }

  static engine::GameObject* Trigger(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                                     int layer = 0) {
    engine::GameObject* o = Box(name, center, size, layer);
    o->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    return o;
  }

  /// A bouncing ball as the game makes them: bullet, elastic, frictionless.
  engine::GameObject* Ball(const std::string& name, engine::Vector2 at, engine::Vector2 velocity, int layer = 9,
                           float radius = 0.1f) {
    engine::GameObject* o = Make(name, at, layer);
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    body->SetBullet(true);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetSharedMaterial(bouncy_);
    body->SetVelocity(velocity);
    return o;
  }

  /// Four walls of thickness 1 around the inside rectangle [-hw, hw] x [-hh, hh].
  static void Walls(float hw, float hh, int layer = 0) {
    Box("Left", {-hw - 0.5f, 0}, {1, 2 * hh + 2}, layer);
    Box("Right", {hw + 0.5f, 0}, {1, 2 * hh + 2}, layer);
    Box("Bottom", {0, -hh - 0.5f}, {2 * hw + 2, 1}, layer);
    Box("Top", {0, hh + 0.5f}, {2 * hw + 2, 1}, layer);
  }

  static engine::Rigidbody2D& BodyOf(engine::GameObject* o) { return *o->GetComponent<engine::Rigidbody2D>(); }
  /// Attaches a ContactLog; do it before the steps whose contacts it should count.
  static ContactLog& Listen(engine::GameObject* o) { return *o->AddComponent<ContactLog>(); }
  static engine::Vector2 Pos(engine::GameObject* o) { return o->transform().position(); }

  std::shared_ptr<engine::PhysicsMaterial2D> bouncy_ = std::make_shared<engine::PhysicsMaterial2D>(1.f, 0.f);
};
