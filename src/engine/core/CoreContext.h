#pragma once
// The state of objects, scenes, routines, time and random draws: the part of the engine context
// that core reaches. The engine context (runtime/) makes one last, so that it goes first and takes
// every object with it while the systems objects talk to in their destructors are still alive.
// While it lives, TryGet() returns it.
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneLoader.h"

namespace engine {

class Component;
class GameObject;
class PhysicsWorld;

class CoreContext {
 public:
  /// Every scene simulates in world, which must outlive this context.
  CoreContext(float fixedDeltaTime, int maxFixedStepsPerFrame, uint64_t seed, PhysicsWorld& world);
  /// Destroy callbacks for every object, then frees them all.
  ~CoreContext();
  CoreContext(const CoreContext&) = delete;
  CoreContext& operator=(const CoreContext&) = delete;

  /// The live context, or nullptr outside Engine::Init/Shutdown.
  static CoreContext* TryGet();
  /// The live context; asserts that the engine is initialised.
  static CoreContext& Get();

  /// Queues Start for a component that was just enabled and has not started yet.
  void QueueStart(Component& component);
  /// Queues an object (already marked as destroying) for the end of the frame.
  void QueueDestroy(GameObject& object);

  // ---- The frame's passes over the objects, in the order of Engine.h ----
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  /// Runs the destroy callbacks of the queued objects, then frees them.
  void ApplyDestroyQueue();
  /// Calls fn on every enabled, started component of an active object in both scenes.
  void ForEachActiveComponent(const std::function<void(Component&)>& fn);

  // Declared in teardown order's reverse: the registry outlives the objects of the scenes.
  ObjectRegistry registry;
  Clock clock;
  RoutineScheduler routines;
  std::mt19937_64 random;
  SceneLoader scenes;
  /// Counts the changes that can turn an object inactive in the scene (see GameObject).
  uint64_t hierarchyDeactivations = 0;

  /// Something that decides which components the passes call has changed: an object made, freed,
  /// activated, deactivated or destroyed, a component added, enabled, disabled or started. The
  /// passes collect their components again only after such a change.
  static void ComponentsChanged();

 private:
  void CollectActiveComponents();

  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Component*> active_;  // reused snapshot of the components a pass calls
  uint64_t componentsVersion_ = 1, collectedVersion_ = 0;
};

}  // namespace engine
