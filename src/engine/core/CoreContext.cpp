#include "engine/core/CoreContext.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

CoreContext* g_core = nullptr;

// Update and FixedUpdate skip components that an earlier call of the same pass switched off.
bool Callable(const Component& c) {
  return c.enabled() && !c.gameObject().IsDestroying() && c.gameObject().activeInHierarchy();
}

}  // namespace

CoreContext::CoreContext(float fixedDeltaTime, int maxFixedStepsPerFrame, uint64_t seed, PhysicsWorld& world)
    : clock(fixedDeltaTime, maxFixedStepsPerFrame), routines(clock), random(seed), scenes(world) {
  assert(!g_core && "the engine is already initialised");
  g_core = this;
}

CoreContext::~CoreContext() {
  // Objects first, with their callbacks; those made by the callbacks go without. The context
  // stays live meanwhile: destructors of objects still use it.
  scenes.UnloadAll();
  routines.Clear();
  scenes.FreeAll();
  g_core = nullptr;
}

CoreContext* CoreContext::TryGet() { return g_core; }

CoreContext& CoreContext::Get() {
  assert(g_core && "engine::Engine::Init has not run");
  return *g_core;
}

void CoreContext::ComponentsChanged() {
  if (g_core) ++g_core->componentsVersion_;
}

void CoreContext::QueueStart(Component& component) { pendingStart_.emplace_back(&component); }

void CoreContext::QueueDestroy(GameObject& object) { destroyQueue_.emplace_back(&object); }

void CoreContext::RunPendingStarts() {
  // Components enabled during a Start wait for the next frame; those not active now are queued
  // again by their next OnEnable.
  std::vector<Handle<Component>> pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& handle : pending) {
    Component* c = handle.get();
    if (!c || c->started_ || !c->isActiveAndEnabled() || c->gameObject().IsDestroying()) continue;
    c->started_ = true;
    ComponentsChanged();
    c->Start();
  }
}

void CoreContext::RunFixedUpdate() {
  CollectActiveComponents();
  for (Component* c : active_)
    if (Callable(*c)) c->FixedUpdate();
}

void CoreContext::RunUpdate() {
  CollectActiveComponents();
  for (Component* c : active_)
    if (Callable(*c)) c->Update();
}

void CoreContext::CollectActiveComponents() {
  // Most steps change nothing, so the last snapshot still holds. Every change that could free an
  // object or alter the list counts as one, so no pointer in it dangles; the snapshot keeps
  // objects created during a pass out of it.
  if (collectedVersion_ == componentsVersion_) return;
  collectedVersion_ = componentsVersion_;
  active_.clear();
  for (Scene* scene : {&scenes.persistent(), &scenes.active()})
    for (auto& object : scene->objects_) {
      if (object->destroying_ || !object->activeInHierarchy()) continue;
      for (auto& c : object->components_)
        if (c->enabled_ && c->started_) active_.push_back(c.get());
    }
}

void CoreContext::ForEachActiveComponent(const std::function<void(Component&)>& fn) {
  CollectActiveComponents();
  std::vector<Component*> snapshot = active_;
  for (Component* c : snapshot)
    if (Callable(*c)) fn(*c);
}

void CoreContext::ApplyDestroyQueue() {
  // OnDestroy may destroy more objects: keep going until the queue stays empty.
  while (!destroyQueue_.empty()) {
    std::vector<Handle<GameObject>> batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& handle : batch)
      if (GameObject* object = handle.get(); object && !object->destroyed_) object->RunDestroyCallbacks();
  }
  scenes.persistent().FreeDestroyed();
  scenes.active().FreeDestroyed();
}

}  // namespace engine
