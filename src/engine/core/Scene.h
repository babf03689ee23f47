#pragma once
// A loaded scene: its root objects and the physics world it simulates in. Built by a registered
// builder function (scenes/ holds one per scene) and owned by the SceneManager. Every scene borrows
// the one world of the engine context, so objects kept across loads (pools, balls) meet the
// objects of the scene that is active, as in the engine the game's rules were written for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class PhysicsWorld;

class Scene {
 public:
  /// world is the engine's one physics world; it outlives every scene.
  Scene(std::string name, int buildIndex, PhysicsWorld& world);
  ~Scene();
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  PhysicsWorld& physics() { return *physics_; }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class SceneLoader;
  friend class CoreContext;
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  /// Destroy callbacks for every object (the scene is being unloaded).
  void RunDestroyCallbacks();
  /// Frees the objects whose destroy callbacks have run.
  void FreeDestroyed();
  /// Frees every object, without callbacks for those that have not had theirs.
  void FreeAll();
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // every object of the scene, roots and children
  bool holdsDestroyed_ = false;                       // some object's destroy callbacks ran: FreeDestroyed has work
  PhysicsWorld* physics_;
};

/// Progress of an asynchronous scene load. The new scene becomes active at the end of a later
/// frame (one frame after the request at the earliest), and isDone then turns true.
class AsyncOperation {
 public:
  bool isDone() const;
  float progress() const;
  /// While false the load stops at 0.9 and waits (the loading screen's "tap to continue").
  void SetAllowSceneActivation(bool allow);

 private:
  friend class SceneManager;
  friend class SceneLoader;
  struct State;
  std::shared_ptr<State> state_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  /// Registers a scene under a name and build index; the builder creates its objects.
  static void RegisterScene(const std::string& name, int buildIndex, Builder builder);
  /// Unloads the active scene (except objects that survive loads) and builds the named one,
  /// at the end of the current frame. An unknown name logs an error and changes nothing.
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  /// Like LoadScene, activated at the end of a frame after the one of the request; an unknown
  /// scene logs an error and returns an operation that reads as done.
  static AsyncOperation LoadSceneAsync(const std::string& name);
  static AsyncOperation LoadSceneAsync(int buildIndex);
  /// The scene new objects go to; while a scene is built, that scene.
  static Scene& GetActiveScene();
  /// The scene of the objects that survive loads.
  static Scene& PersistentScene();
};

}  // namespace engine
