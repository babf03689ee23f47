/*
 * Keeps the registered scene builders and swaps the active scene for a newly built one. Requests
 * only queue an entry index; ApplyPending later performs at most one load per call, a synchronous
 * request before any asynchronous one. Load replaces the active scene only, while UnloadAll and
 * FreeAll also empty the persistent one.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>

#include "engine/core/CoreContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr float kLoadedProgress = 0.9f;  // loaded and waiting for activation
}

SceneLoader::SceneLoader(PhysicsWorld& world)
    : world_(world),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1, world)),
      active_(std::make_unique<Scene>("", -1, world)) {}

SceneLoader::~SceneLoader() = default;

void SceneLoader::Register(const std::string& name, int buildIndex, SceneManager::Builder builder) {
  auto same = [&](const Entry& e) { return e.name == name || e.buildIndex == buildIndex; };
  // A clash on either name or index overwrites the entry in place, so the positions held in
  // pendingLoad_ and asyncLoads_ stay valid.
  if (auto it = std::find_if(entries_.begin(), entries_.end(), same); it != entries_.end()) {
    Log::Warning("SceneManager::RegisterScene: '" + name + "' (" + std::to_string(buildIndex) + ") replaces '" +
                 it->name + "' (" + std::to_string(it->buildIndex) + ")");
    *it = Entry{name, buildIndex, std::move(builder)};
    return;
  }
  entries_.push_back(Entry{name, buildIndex, std::move(builder)});
}

std::optional<size_t> SceneLoader::FindByName(const std::string& name) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return i;
  Log::Error("SceneManager: no scene named '" + name + "' is registered");
  return std::nullopt;
}

std::optional<size_t> SceneLoader::FindByIndex(int buildIndex) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].buildIndex == buildIndex) return i;
  Log::Error("SceneManager: no scene has build index " + std::to_string(buildIndex));
  return std::nullopt;
}

AsyncOperation SceneLoader::RequestLoadAsync(std::optional<size_t> entry, long long requestFrame) {
  AsyncOperation operation;
  operation.state_ = std::make_shared<AsyncOperation::State>();
  if (!entry) {
    // Nothing will ever load; reading it as done keeps a loading screen from waiting forever.
    operation.state_->isDone = true;
    operation.state_->progress = 1;
  } else {
    asyncLoads_.push_back(AsyncLoad{*entry, requestFrame, operation.state_});
  }
  return operation;
}

void SceneLoader::ApplyPending(long long frameCount) {
  if (pendingLoad_) {
    size_t entry = *pendingLoad_;
    // Cleared before loading, so that a load requested by a destroy callback or the builder stays
    // queued for the next call.
    pendingLoad_.reset();
    Load(entries_[entry]);
    return;
  }
  // Loads queued behind the front one read 0.9 as well.
  for (auto& load : asyncLoads_) load.state->progress = std::max(load.state->progress, kLoadedProgress);
  if (asyncLoads_.empty()) return;
  AsyncLoad& next = asyncLoads_.front();
  // Only the front load is considered, so one that may not activate yet holds back those behind
  // it. Requested in frame 10, it is refused at frameCount 10 and may run at 11.
  if (next.requestedInFrame >= frameCount || !next.state->allowSceneActivation) return;
  // Taken off the queue first: the builder may queue further loads, and the growing vector would
  // invalidate `next`.
  AsyncLoad load = std::move(next);
  asyncLoads_.erase(asyncLoads_.begin());
  Load(entries_[load.entry]);
  load.state->progress = 1;
  load.state->isDone = true;
}

void SceneLoader::Load(const Entry& entry) {
  // The old scene's objects see their callbacks while it is still the active scene; the new
  // scene is active while its builder creates objects.
  active_->RunDestroyCallbacks();
  std::unique_ptr<Scene> old = std::move(active_);
  active_ = std::make_unique<Scene>(entry.name, entry.buildIndex, world_);
  CoreContext::ComponentsChanged();
  old.reset();
  SceneManager::Builder builder = entry.builder;  // the builder may register scenes
  builder(*active_);
}

void SceneLoader::UnloadAll() {
  // Both scenes get their callbacks before either is freed, so a callback can still reach objects
  // of the other scene.
  active_->RunDestroyCallbacks();
  persistent_->RunDestroyCallbacks();
  active_->FreeDestroyed();
  persistent_->FreeDestroyed();
}

void SceneLoader::FreeAll() {
  active_->FreeAll();
  persistent_->FreeAll();
}

}  // namespace engine
