#pragma once
// A named thing in a scene: tag, layer, active flag, a Transform and the components attached to it.
// Owned by its Scene (or by the set that survives scene loads); destroyed at the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
 public:
  /// Creates an object in the active scene (or under parent, in the parent's scene).
  /// The returned pointer is borrowed; keep a Handle if it must outlive the frame.
  static GameObject* Create(const std::string& name, Transform* parent = nullptr);
  /// Marks the object and its children for destruction at the end of the frame.
  /// OnDisable (if active) and OnDestroy run then; handles read empty from then on.
  static void Destroy(GameObject* object);
  /// Moves a root object to the set that survives scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  /// First active object with that name, or that slash path from a root ("Canvas/Pause").
  static GameObject* Find(const std::string& nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  /// Physics layer 0..31.
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and all of its parents.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activation runs OnEnable on the components that become active; deactivation runs OnDisable
  /// and stops their routines.
  void SetActive(bool active);
  /// Grows with every change that may turn some object inactive in the scene (a deactivation, a
  /// new parent). While it stays the same, objects seen active are still active.
  static uint64_t HierarchyDeactivations();

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool IsDestroying() const { return destroying_; }
  /// Slash-separated names from the root, for the driver and logs.
  std::string Path() const;

  /// Attaches a new component. Awake runs at once; OnEnable too when the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    // The answer is kept per type until the components change: renderers, canvases and the game
    // ask the same objects for the same components every frame, and a dynamic_cast that misses
    // compares type names.
    const std::type_info* type = &typeid(T);
    for (const auto& [asked, answer] : lookups_)
      if (asked == type) return static_cast<T*>(answer);
    T* found = nullptr;
    for (auto& c : components_)
      if ((found = dynamic_cast<T*>(c.get()))) break;
    lookups_.emplace_back(type, static_cast<void*>(found));
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class SceneManager;
  friend class SceneLoader;
  friend class CoreContext;
  friend class Transform;
  GameObject(std::string name, Scene* scene);
  void Attach(std::unique_ptr<Component> component);
  /// Runs OnEnable or OnDisable down the tree when activeInHierarchy changed from wasActive.
  void PropagateActive(bool wasActive);
  void ApplyActive(bool active);
  /// Brings activeInHierarchy_ up to date after this object's flag or parent changed, and its
  /// children's after it when it changed.
  void RefreshActiveInHierarchy();
  void Reparent(Transform* parent, bool worldPositionStays);
  void MoveTreeToScene(Scene& target);
  int RootIndex() const;
  void MoveToLastRoot();
  /// OnDisable and OnDestroy for this object and its children; they are freed afterwards.
  void RunDestroyCallbacks();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // activeSelf_ of this object and of every parent, kept at each change: pools, the component
  // passes and the renderers ask it of thousands of objects every frame.
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool destroyed_ = false;  // destroy callbacks done; freed by its scene at the end of the frame
  Scene* scene_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  // GetComponent's answers (the T*, or null) by requested type; cleared when components_ changes.
  mutable std::vector<std::pair<const std::type_info*, void*>> lookups_;
};

}  // namespace engine

#include "engine/core/GameObject.inl"
