#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/CoreContext.h"
#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, PhysicsWorld& world)
    : name_(std::move(name)), buildIndex_(buildIndex), physics_(&world) {}

Scene::~Scene() { FreeAll(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_)
    if (!object->transform().parent() && !object->destroyed_) roots.push_back(object.get());
  return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  if (object->destroyed_) holdsDestroyed_ = true;
  objects_.push_back(std::move(object));
  CoreContext::ComponentsChanged();
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  objects_.erase(it);
  CoreContext::ComponentsChanged();
  return owned;
}

void Scene::RunDestroyCallbacks() {
  // By index: callbacks may create objects in this scene, and those are destroyed too.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* object = objects_[i].get();
    if (object->destroyed_) continue;
    Transform* root = &object->transform();
    while (root->parent() && !root->parent()->gameObject().destroyed_) root = root->parent();
    root->gameObject().RunDestroyCallbacks();
  }
}

void Scene::FreeAll() {
  for (auto& object : objects_) object->destroyed_ = true;
  holdsDestroyed_ = true;
  FreeDestroyed();
}

void Scene::FreeDestroyed() {
  // Runs at the end of every frame; most frames destroy nothing.
  if (!holdsDestroyed_) return;
  holdsDestroyed_ = false;
  // Unlink first, so that no destructor walks into a freed parent or child.
  for (auto& object : objects_) {
    if (!object->destroyed_) continue;
    Transform& t = object->transform_;
    if (t.parent_ && !t.parent_->gameObject().destroyed_) t.Link(nullptr);
  }
  for (auto& object : objects_) {
    if (!object->destroyed_) continue;
    object->transform_.parent_ = nullptr;
    object->transform_.children_.clear();
  }
  // Move the doomed objects out before deleting them: their destructors may look at the scene.
  std::vector<std::unique_ptr<GameObject>> doomed;
  for (auto& object : objects_)
    if (object->destroyed_) doomed.push_back(std::move(object));
  std::erase_if(objects_, [](const auto& o) { return !o; });
  CoreContext::ComponentsChanged();
  // Children were created after their parents: free them first.
  while (!doomed.empty()) doomed.pop_back();
}

}  // namespace engine
