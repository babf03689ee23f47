#pragma once
// The scenes behind SceneManager: the registered builders, the active scene, the scene of objects
// that survive loads, and the queued loads applied at the end of the frame. Owned by the
// CoreContext; every scene it makes borrows the engine's one physics world.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class PhysicsWorld;

struct AsyncOperation::State {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

class SceneLoader {
 public:
  explicit SceneLoader(PhysicsWorld& world);
  ~SceneLoader();

  void Register(const std::string& name, int buildIndex, SceneManager::Builder builder);
  /// Index of the registered scene, or nullopt (and an error line) when there is none.
  std::optional<size_t> FindByName(const std::string& name) const;
  std::optional<size_t> FindByIndex(int buildIndex) const;
  void RequestLoad(size_t entry) { pendingLoad_ = entry; }
  /// A load that activates at the end of a frame after requestFrame, at the earliest.
  AsyncOperation RequestLoadAsync(std::optional<size_t> entry, long long requestFrame);

  Scene& active() { return *active_; }
  Scene& persistent() { return *persistent_; }

  /// End of frame: the queued load, else the oldest asynchronous load that may activate.
  void ApplyPending(long long frameCount);
  /// Destroy callbacks for every object of both scenes, then frees them (engine shutdown).
  void UnloadAll();
  /// Frees the objects left in both scenes without callbacks (made by the last callbacks).
  void FreeAll();

 private:
  struct Entry {
    std::string name;
    int buildIndex;
    SceneManager::Builder builder;
  };
  struct AsyncLoad {
    size_t entry;
    long long requestedInFrame;
    std::shared_ptr<AsyncOperation::State> state;
  };
  void Load(const Entry& entry);

  PhysicsWorld& world_;
  std::vector<Entry> entries_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::optional<size_t> pendingLoad_;
  std::vector<AsyncLoad> asyncLoads_;
};

}  // namespace engine
