/*
 * Stores local values and derives world values lazily. Setters only stamp the transform they
 * change; a child notices a moved parent at its next read, when the newest stamp on its chain
 * differs from the one its cache was computed for. World setters convert into the parent's space
 * and then use the local ones. SetParent checks the request and hands it to the owner, while Link
 * edits the parent and child lists themselves.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CoreContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Versions are stamps from one counter that only grows, so the newest stamp along the parent
// chain changes whenever anything on the chain moves (see version()).
uint64_t g_lastStamp = 1;

Vector2 Rotate(Vector2 v, float degrees) {
  // Positive angles turn counterclockwise: (1, 0) by 90 degrees becomes (0, 1).
  float r = degrees * Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// An axis scaled to zero has no inverse; it maps to 0 instead of infinity or NaN.
float SafeDivide(float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.f; }

}  // namespace

// The counter is shared by all transforms so that a new stamp exceeds every older one. With
// separate counters, a child at 5 would hide its parent going from 2 to 3.
void Transform::Touch() { version_ = ++g_lastStamp; }

uint64_t Transform::version() const {
  uint64_t v = version_;
  for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
  return v;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  Touch();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  Touch();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  Touch();
}

void Transform::UpdateWorld() const {
  const uint64_t now = version();
  // worldVersion_ starts at 0 and stamps at 1, so the first read always computes.
  if (now == worldVersion_) return;
  if (!parent_) {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  } else {
    // Refreshes the parent's cache first, because its fields are read directly below.
    parent_->UpdateWorld();
    const Vector3 origin = parent_->worldPosition_;
    const Vector3 s = parent_->worldScale_;
    const float r = parent_->worldRotation_;
    // Scale, then rotate, then translate: local (1, 0) under a parent at (10, 0), turned 90
    // degrees and scaled by 2, lands at (10, 2).
    const Vector2 xy = Vector2{origin.x, origin.y} + Rotate({localPosition_.x * s.x, localPosition_.y * s.y}, r);
    // z is only offset, never scaled; SetPosition relies on this when it subtracts the parent's z.
    worldPosition_ = {xy.x, xy.y, origin.z + localPosition_.z};
    worldRotation_ = r + localRotation_;
    worldScale_ = {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
  }
  worldVersion_ = now;
}

Vector3 Transform::position() const {
  UpdateWorld();
  return worldPosition_;
}

void Transform::SetPosition(Vector3 world) {
  if (!parent_) {
    SetLocalPosition(world);
    return;
  }
  Vector2 xy = parent_->InverseTransformPoint(world);
  SetLocalPosition({xy.x, xy.y, world.z - parent_->position().z});
}

float Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(float worldDegrees) {
  SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

Vector3 Transform::lossyScale() const {
  UpdateWorld();
  return worldScale_;
}

Vector2 Transform::TransformPoint(Vector2 local) const {
  Vector3 s = lossyScale();
  Vector3 origin = position();
  return Vector2{origin.x, origin.y} + Rotate({local.x * s.x, local.y * s.y}, rotation());
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
  Vector3 s = lossyScale();
  Vector3 origin = position();
  // Undoes TransformPoint in reverse order: translation, rotation, then scale.
  Vector2 v = Rotate(world - Vector2{origin.x, origin.y}, -rotation());
  return {SafeDivide(v.x, s.x), SafeDivide(v.y, s.y)};
}

Vector2 Transform::up() const { return Rotate(Vector2::up(), rotation()); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make the walks up the parent chain, such as version(), run forever.
  for (const Transform* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("Transform::SetParent: '" + owner_.Path() + "' cannot become a child of itself or of its own child");
      return;
    }
  }
  if (owner_.IsDestroying()) return;
  owner_.Reparent(parent, worldPositionStays);
}

// Empty parts are skipped, so "" returns this transform and "Panel//Close" equals "Panel/Close".
// The first child with a matching name is taken without backtracking: a later sibling of that name
// is not searched.
Transform* Transform::Find(const std::string& path) const {
  const Transform* current = this;
  size_t start = 0;
  while (current && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) {
      const Transform* next = nullptr;
      for (const Transform* child : current->children_)
        if (child->owner_.name() == part) {
          next = child;
          break;
        }
      current = next;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_.RootIndex();
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) {
    owner_.MoveToLastRoot();
  } else {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    siblings.push_back(this);
  }
  Touch();
}

void Transform::Link(Transform* parent) {
  if (CoreContext* context = CoreContext::TryGet()) ++context->hierarchyDeactivations;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  gameObject().RefreshActiveInHierarchy();
  // Needed although the local values are unchanged: moving from a parent stamped 5 to one stamped
  // 6 with an own stamp of 7 would leave version() at 7 and the old world values cached.
  Touch();
}

}  // namespace engine
