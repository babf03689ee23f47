#include "engine/core/EngineContext.h"

#include <cassert>
#include <chrono>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

EngineContext* g_context = nullptr;

// Update and FixedUpdate skip components that an earlier call of the same pass switched off.
bool Callable(const Component& c) {
  return c.enabled() && !c.gameObject().IsDestroying() && c.gameObject().activeInHierarchy();
}

uint64_t SeedFrom(unsigned long long configured) {
  if (configured != 0) return configured;
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         std::random_device{}();
}

}  // namespace

EngineContext::EngineContext(const EngineConfig& cfg, std::unique_ptr<RenderBackend> renderer,
                             std::unique_ptr<AudioBackend> audioBackend)
    : config(cfg),
      clock(cfg.fixedDeltaTime, cfg.maxFixedStepsPerFrame),
      routines(clock),
      random(SeedFrom(cfg.randomSeed)),
      settings(cfg.dataDir),
      audio(std::move(audioBackend)),
      render(std::make_unique<RenderSystem>(std::move(renderer), cfg.assetsDir.empty() ? "" : cfg.assetsDir + "/Fonts")) {}

EngineContext::~EngineContext() {
  // Objects first, with their callbacks, while every system they use is still alive.
  scenes.UnloadAll();
  routines.Clear();
}

EngineContext* EngineContext::TryGet() { return g_context; }

EngineContext& EngineContext::Get() {
  assert(g_context && "engine::Engine::Init has not run");
  return *g_context;
}

void EngineContext::Create(const EngineConfig& config, std::unique_ptr<RenderBackend> renderer,
                           std::unique_ptr<AudioBackend> audio) {
  assert(!g_context && "the engine is already initialised");
  g_context = new EngineContext(config, std::move(renderer), std::move(audio));
}

void EngineContext::Destroy() {
  // The pointer stays set while the context is torn down: destructors of objects still use it.
  delete g_context;
  g_context = nullptr;
}

void EngineContext::QueueStart(Component& component) { pendingStart_.emplace_back(&component); }

void EngineContext::QueueDestroy(GameObject& object) { destroyQueue_.emplace_back(&object); }

void EngineContext::Tick(float realDeltaSeconds) {
  clock.BeginFrame(realDeltaSeconds);
  Input::DispatchPendingEvents();
  RunPendingStarts();
  RunFixedSteps();
  for (auto& hook : preUpdateHooks_) hook();
  RunUpdate();
  tweens.Update(static_cast<float>(clock.deltaTime));
  for (auto& hook : postUpdateHooks_) hook();
  routines.RunFrame();
  routines.FreeStopped();
  ApplyDestroyQueue();
  scenes.ApplyPending(clock.frameCount);
  routines.FreeStopped();
  render->RenderFrame();
  clock.EndFrame();
}

void EngineContext::RunPendingStarts() {
  // Components enabled during a Start wait for the next frame; those not active now are queued
  // again by their next OnEnable.
  std::vector<Handle<Component>> pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& handle : pending) {
    Component* c = handle.get();
    if (!c || c->started_ || !c->isActiveAndEnabled() || c->gameObject().IsDestroying()) continue;
    c->started_ = true;
    c->Start();
  }
}

void EngineContext::RunFixedSteps() {
  while (clock.BeginFixedStep()) {
    CollectActiveComponents();
    for (Component* c : active_)
      if (Callable(*c)) c->FixedUpdate();
    PhysicsWorld& physics = scenes.active().physics();
    physics.Step(clock.fixedDeltaTime);
    physics.DeliverContacts();
    routines.RunFixedStep();
    routines.FreeStopped();
    clock.EndFixedStep();
  }
}

void EngineContext::RunUpdate() {
  CollectActiveComponents();
  for (Component* c : active_)
    if (Callable(*c)) c->Update();
}

void EngineContext::CollectActiveComponents() {
  // Objects are freed only at the end of the frame, so raw pointers hold for one pass; the
  // snapshot keeps objects created during the pass out of it.
  active_.clear();
  for (Scene* scene : {&scenes.persistent(), &scenes.active()})
    for (auto& object : scene->objects_) {
      if (object->destroying_ || !object->activeInHierarchy()) continue;
      for (auto& c : object->components_)
        if (c->enabled_ && c->started_) active_.push_back(c.get());
    }
}

void EngineContext::ForEachActiveComponent(const std::function<void(Component&)>& fn) {
  CollectActiveComponents();
  std::vector<Component*> snapshot = active_;
  for (Component* c : snapshot)
    if (Callable(*c)) fn(*c);
}

void EngineContext::ApplyDestroyQueue() {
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
