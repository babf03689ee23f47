#pragma once
// Base of the 2D collider components: a shape on a body of the scene's PhysicsWorld. A collider
// goes on the Rigidbody2D of its own object or of the nearest parent that has one (decided when
// it is enabled or when such a body appears); without one it gets a static body of its own that
// follows its transform. The transform's scale applies to the shape. Disabling the collider (or
// deactivating its object) removes the shape; exit callbacks follow for what it was touching.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  /// A trigger is not solid: it reports OnTriggerEnter2D/Exit instead of colliding.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  /// Shift of the shape in the object's local space (scaled with it).
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  /// Bounciness and friction; nullptr means bounciness 0, friction 0.4.
  const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
  /// The body the shape is on, or nullptr for a collider on a static body of its own.
  Rigidbody2D* attachedRigidbody() const { return attached_; }
  /// Whether the collider has a shape in the world now (enabled, active, valid geometry).
  bool hasShape() const { return fixture_ != nullptr; }
  /// The collider on a Box2D fixture (backend files only).
  static Collider2D* FromFixture(b2Fixture* fixture);
  /// The layer the world filters this collider with (the object's layer as of the last sync).
  int filterLayer() const { return layer_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The outline in the object's local space, offset included, before scaling.
  virtual ColliderGeometry geometry() const = 0;
  /// Rebuilds the shape before the next step or query (size, radius, points changed).
  void MarkShapeDirty() { shapeDirty_ = true; }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  // Where the shape sits relative to its body: translation, angle (radians) and scale.
  struct Placement {
    Vector2 position;
    float angle = 0;
    Vector2 scale{1, 1};
    bool operator==(const Placement&) const = default;
  };

  b2Body* body() const;
  void Attach();
  void Detach();
  void Reattach();
  void CreateShape();
  void DestroyShape();
  Placement ComputePlacement() const;
  void EnsureOwnBody();
  void DestroyOwnBody();
  void MoveOwnBody();
  /// Before a step or a query: picks up layer, material, transform and shape changes.
  void Sync();
  void UpdateMaterial();

  bool isTrigger_ = false;
  Vector2 offset_;
  std::shared_ptr<PhysicsMaterial2D> material_;

  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* attached_ = nullptr;
  b2Body* ownBody_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  bool wantsShape_ = false;  // enabled and active: the shape should exist
  bool shapeDirty_ = false;
  bool reportedInvalid_ = false;
  int layer_ = 0;
  uint64_t syncedVersion_ = 0;
  uint64_t materialVersion_ = 0;
  Placement placement_;
};

}  // namespace engine
