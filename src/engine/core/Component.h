#pragma once
// Behaviour attached to a GameObject. Callbacks run in the frame order of Engine.h:
// Awake when attached, OnEnable when it becomes active, Start before its first fixed step or
// Update, then FixedUpdate / collision and trigger callbacks / Update every frame, OnDisable when
// deactivated, OnDestroy when destroyed. Owned by its GameObject.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  /// A disabled component gets no Update/FixedUpdate and no physics callbacks.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  /// Starts a routine on this component: it runs at once up to its first co_await.
  /// Refused (returns a non-running handle, logs a warning) when the object is inactive.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& routine);
  /// Stops every routine started on this component, including the one that calls it
  /// (which then never resumes after its next co_await).
  void StopAllCoroutines();

  // ---- Callbacks ----
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// A non-trigger collider of this object began touching another; delivered after the step.
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  /// A trigger was entered (this object's or the other one's collider is a trigger).
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class CoreContext;
  void CallOnEnable();
  void CallOnDisable();
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
};

}  // namespace engine
