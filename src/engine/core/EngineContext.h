#pragma once
// All engine state in one place: created by Engine::Init, destroyed by Engine::Shutdown, so that
// every test case starts from a fresh engine. Internal to src/engine; game code uses the static
// facades (Time, SceneManager, Resources...). Runs the frame loop documented in Engine.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneLoader.h"
#include "engine/resources/Resources.h"
#include "engine/settings/SettingsFile.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

class Component;
class GameObject;
class RenderSystem;
class AudioBackend;

class EngineContext {
 public:
  using Hook = std::function<void()>;

  EngineContext(const EngineConfig& config, std::unique_ptr<RenderBackend> renderer,
                std::unique_ptr<AudioBackend> audio);
  ~EngineContext();
  EngineContext(const EngineContext&) = delete;
  EngineContext& operator=(const EngineContext&) = delete;

  /// The live context, or nullptr outside Init/Shutdown.
  static EngineContext* TryGet();
  /// The live context; asserts that the engine is initialised.
  static EngineContext& Get();
  static void Create(const EngineConfig& config, std::unique_ptr<RenderBackend> renderer,
                     std::unique_ptr<AudioBackend> audio);
  static void Destroy();

  /// One frame in the order of Engine.h.
  void Tick(float realDeltaSeconds);
  /// Hooks run every frame just before Update, and just after it (before the frame's routines).
  void AddPreUpdateHook(Hook hook) { preUpdateHooks_.push_back(std::move(hook)); }
  void AddPostUpdateHook(Hook hook) { postUpdateHooks_.push_back(std::move(hook)); }

  /// Queues Start for a component that was just enabled and has not started yet.
  void QueueStart(Component& component);
  /// Queues an object (already marked as destroying) for the end of the frame.
  void QueueDestroy(GameObject& object);
  /// Calls fn on every enabled, started component of an active object in both scenes.
  void ForEachActiveComponent(const std::function<void(Component&)>& fn);

  // Declared in teardown order's reverse: the registry outlives the objects, the systems that
  // components talk to in their destructors (routines, renderer, audio) outlive the scenes.
  EngineConfig config;
  ObjectRegistry registry;
  Clock clock;
  RoutineScheduler routines;
  std::mt19937_64 random;
  std::unordered_map<std::string, Resources::TemplateBuilder> templates;
  SettingsFile settings;
  TweenRunner tweens;
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<RenderSystem> render;
  SceneLoader scenes;
  bool quitRequested = false;
  /// Counts the changes that can turn an object inactive in the scene (see GameObject).
  uint64_t hierarchyDeactivations = 0;

 private:
  void RunPendingStarts();
  void RunFixedSteps();
  void RunUpdate();
  void ApplyDestroyQueue();
  void CollectActiveComponents();

  std::vector<Hook> preUpdateHooks_;
  std::vector<Hook> postUpdateHooks_;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Component*> active_;  // reused snapshot of the components a pass calls
};

}  // namespace engine
