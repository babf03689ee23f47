#pragma once
// Position, rotation and scale of a GameObject relative to its parent, and the parent link.
// Owned by its GameObject; world values are computed from the chain of parents.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  // Local values, relative to the parent (or the world for a root).
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  float localRotation() const { return localRotation_; }  // degrees about z
  void SetLocalRotation(float degrees);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // World values through the parent chain.
  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vector3 lossyScale() const;
  /// Maps a point from this transform's local space to the world, and back.
  Vector2 TransformPoint(Vector2 local) const;
  Vector2 InverseTransformPoint(Vector2 world) const;
  /// Unit vector of the local +y axis in world space.
  Vector2 up() const;

  Transform* parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the world position, rotation and scale are kept.
  /// nullptr makes the object a root of its scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  /// Finds a descendant by a slash-separated path of names ("Panel/Close").
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();

  /// Incremented whenever this transform or a parent moves; renderers and physics compare it.
  uint64_t version() const;

 private:
  friend class GameObject;
  friend class Scene;
  void Touch();
  /// Moves this transform into parent's children (or makes it a root) without keeping world values.
  void Link(Transform* parent);
  /// Recomputes the world values from the parent's when the chain moved since the last time.
  void UpdateWorld() const;
  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  float localRotation_ = 0;
  Vector3 localScale_{1, 1, 1};
  uint64_t version_ = 1;
  // World values as of version() == worldVersion_: every sprite asks for its world position each
  // frame, and working it out afresh costs a walk of the chain with a rotation per level.
  mutable uint64_t worldVersion_ = 0;
  mutable Vector3 worldPosition_{};
  mutable float worldRotation_ = 0;
  mutable Vector3 worldScale_{1, 1, 1};
};

}  // namespace engine
