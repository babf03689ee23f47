/*
 * Keeps a list of reusable objects, filled by Initialize and grown by one whenever a search finds
 * none idle. Being inactive is what marks an object as free: callers return one by deactivating
 * it, with no call to the pool.
 */
#include "play/ObjectPooler.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

using engine::GameObject;

void ObjectPooler::Initialize() {
  PooledObjects.clear();
  for (int i = 0; i < PoolLength; ++i) CreateObjectInPool();
}

void ObjectPooler::Initialize(std::vector<ComponentAdder> components) {
  // Stored before the filling, which runs these adders on each object; those made later get them
  // too.
  componentsToAdd = std::move(components);
  Initialize();
}

// Builds the object under an inactive parent, so it is not active in the hierarchy before its own
// flag is off. Only then does it move to its final parent. A template that is unnamed or fails to
// load gives a plain object.
void ObjectPooler::CreateObjectInPool() {
  GameObject* object = nullptr;
  if (!PooledObject.empty()) object = engine::Resources::Instantiate(PooledObject, &Incubator());
  if (!object) object = GameObject::Create(gameObject().name() + " PooledObject", &Incubator());
  object->SetActive(false);
  PooledObjects.emplace_back(object);
  for (const ComponentAdder& add : componentsToAdd) add(*object);
  GameObject* parent = Parent ? Parent.get() : &gameObject();
  object->transform().SetParent(&parent->transform(), true);
}

engine::Transform& ObjectPooler::Incubator() {
  if (!incubator_) {
    GameObject* incubator = GameObject::Create(gameObject().name() + " Incubator", &transform());
    incubator->SetActive(false);
    incubator_ = incubator;
  }
  return incubator_->transform();
}

GameObject* ObjectPooler::GetPooledObject() {
  const uint64_t deactivations = GameObject::HierarchyDeactivations();
  // While nothing has been deactivated, the objects before searchFrom_ are still in use and can be
  // skipped: if 0 and 1 were busy and 2 was returned, the next search starts at 2. A caller must
  // activate its object before asking again, or it gets the same one.
  if (deactivations != searchDeactivations_ || searchFrom_ >= PooledObjects.size()) searchFrom_ = 0;
  searchDeactivations_ = deactivations;
  for (size_t i = searchFrom_; i < PooledObjects.size(); ++i) {
    if (GameObject* o = PooledObjects[i].get(); o && !o->activeInHierarchy()) {
      // The caller may leave it inactive: the next search starts at it, not after it.
      searchFrom_ = i;
      return o;
    }
  }
  // Making the new object counts as a change, so the next search starts over from the front.
  CreateObjectInPool();
  searchFrom_ = PooledObjects.size() - 1;
  return PooledObjects.back().get();
}

GameObject* ObjectPooler::GetPooledObjectWithIndex(int index) const {
  if (index < 0 || index >= GetObjectCount()) return nullptr;
  // May be an object in use; the index ignores activity.
  return PooledObjects[index].get();
}

// Tests the object's own flag, so objects under an inactive parent are switched off too, unlike in
// ActiveObjects, which lists only those active in the hierarchy.
void ObjectPooler::DisableAllObject() {
  for (auto& handle : PooledObjects)
    if (GameObject* o = handle.get(); o && o->activeSelf()) o->SetActive(false);
}

std::vector<GameObject*> ObjectPooler::ActiveObjects() const {
  std::vector<GameObject*> out;
  for (auto& handle : PooledObjects)
    if (GameObject* o = handle.get(); o && o->activeInHierarchy()) out.push_back(o);
  return out;
}
