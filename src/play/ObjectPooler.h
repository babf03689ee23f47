#pragma once
// One pool of board objects, balls or effects: clones its template PoolLength times at start-up,
// hands out the first inactive object and grows by one when all are in use. Nothing taken from a
// pool is ever destroyed during play; callers place the object and activate it. A component on a
// child of the pools' manager, made by the manager at start-up.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ObjectPooler : public engine::Component {
 public:
  /// Adds one component to a freshly created object (the pool's componentsToAdd).
  using ComponentAdder = std::function<void(engine::GameObject&)>;

  /// Where created objects are parented; the pool's own object when empty.
  engine::Handle<engine::GameObject> Parent;
  /// The template ("Prefab/...") the pool clones; empty makes plain empty objects.
  std::string PooledObject;
  /// The pool's objects in creation order.
  std::vector<engine::Handle<engine::GameObject>> PooledObjects;
  int PoolLength = 10;
  std::vector<ComponentAdder> componentsToAdd;

  void Initialize();
  void Initialize(std::vector<ComponentAdder> components);
  /// Creates one inactive object and appends it.
  void CreateObjectInPool();
  /// The first object that is not active, or a new one; returned inactive.
  engine::GameObject* GetPooledObject();
  /// The object at index, or nullptr when the index is out of range.
  engine::GameObject* GetPooledObjectWithIndex(int index) const;
  int GetObjectCount() const { return static_cast<int>(PooledObjects.size()); }
  void DisableAllObject();
  /// The objects that are active now, in pool order.
  std::vector<engine::GameObject*> ActiveObjects() const;

 private:
  /// An inactive child under which clones are built, so that no clone runs OnEnable before
  /// the caller places it.
  engine::Transform& Incubator();
  engine::Handle<engine::GameObject> incubator_;
  // Where the search for an inactive object starts: the objects before it were active when last
  // looked at, and none can have turned inactive while the engine's deactivation count stays
  // what it was then. Keeps a volley's hit effects from rescanning the whole pool on every hit.
  size_t searchFrom_ = 0;
  uint64_t searchDeactivations_ = 0;
};
