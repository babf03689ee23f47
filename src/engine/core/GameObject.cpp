/*
 * Builds, finds, switches, moves and tears down trees of objects that scenes own. Switching takes
 * two passes: RefreshActiveInHierarchy settles the flags down the tree, then ApplyActive runs the
 * callbacks, so these see the final state. Destruction is split too: Destroy marks a tree and
 * queues its top object, and CoreContext later has RunDestroyCallbacks walk that tree before the
 * scenes free it. Searches start at the roots of the active scene, then those of the persistent
 * one, and pass over inactive or dying objects.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/CoreContext.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Splits "Canvas/Pause" into the root's name and the path below it.
std::pair<std::string, std::string> SplitRoot(const std::string& path) {
  // A leading slash is skipped, so "/Canvas/Pause/Title" gives "Canvas" and "Pause/Title", while
  // "Canvas" alone gives an empty rest.
  size_t start = path.starts_with('/') ? 1 : 0;
  size_t slash = path.find('/', start);
  if (slash == std::string::npos) return {path.substr(start), ""};
  return {path.substr(start, slash - start), path.substr(slash + 1)};
}

// Hands fn the roots only, so callers descend by themselves; a true result ends the search across
// both scenes.
template <class Fn>
void ForEachLiveObject(Fn&& fn) {
  SceneLoader& scenes = CoreContext::Get().scenes;
  for (Scene* scene : {&scenes.active(), &scenes.persistent()})
    for (GameObject* root : scene->GetRootGameObjects())
      if (fn(*root)) return;
}

// Depth-first over an active tree, skipping inactive branches; stops when fn returns true.
template <class Fn>
bool WalkActive(GameObject& object, Fn& fn) {
  if (!object.activeSelf() || object.IsDestroying()) return false;
  if (fn(object)) return true;
  for (Transform* child : object.transform().children())
    if (WalkActive(child->gameObject(), fn)) return true;
  return false;
}

}  // namespace

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() {
  // Later components may lean on earlier ones (a collider on its body): free them in reverse.
  while (!components_.empty()) {
    // The component leaves the list and the lookup cache before its destructor runs, so a
    // GetComponent call made from there cannot return the half-destroyed object.
    std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
    lookups_.clear();
    last.reset();
  }
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  Scene* scene = parent ? parent->gameObject().scene_ : &CoreContext::Get().scenes.active();
  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<GameObject> owned(new GameObject(name, scene));
  GameObject* object = owned.get();
  scene->Adopt(std::move(owned));
  if (parent) object->transform_.Link(parent);
  return object;
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->destroying_) return;
  // The whole tree stops taking part in the frame at once; callbacks run at the end of it.
  CoreContext::ComponentsChanged();
  // Only the top object is queued, since RunDestroyCallbacks reaches the children itself. A child
  // destroyed earlier in the frame is in the queue as well; its destroyed_ flag keeps its
  // callbacks from running twice.
  auto mark = [](auto& self, GameObject& o) -> void {
    o.destroying_ = true;
    for (Transform* child : o.transform_.children()) self(self, child->gameObject());
  };
  mark(mark, *object);
  CoreContext::Get().QueueDestroy(*object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object || object->destroying_) return;
  Transform* root = &object->transform_;
  if (root->parent()) {
    Log::Warning("DontDestroyOnLoad: '" + object->Path() + "' is not a root; its root is kept instead");
    while (root->parent()) root = root->parent();
  }
  root->gameObject().MoveTreeToScene(CoreContext::Get().scenes.persistent());
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
  GameObject* found = nullptr;
  if (nameOrPath.find('/') != std::string::npos) {
    auto [rootName, rest] = SplitRoot(nameOrPath);
    ForEachLiveObject([&, &rootName = rootName, &rest = rest](GameObject& root) {
      if (!root.activeSelf() || root.destroying_ || root.name_ != rootName) return false;
      // The path may pass through inactive objects, so the check on the next line looks at the
      // target's whole chain of parents. A root that fails it does not end the search: another
      // root of the same name may still match.
      Transform* t = rest.empty() ? &root.transform_ : root.transform_.Find(rest);
      if (t && t->gameObject().activeInHierarchy() && !t->gameObject().destroying_) found = &t->gameObject();
      return found != nullptr;
    });
    return found;
  }
  auto match = [&](GameObject& o) {
    if (o.name_ == nameOrPath) found = &o;
    return found != nullptr;
  };
  ForEachLiveObject([&](GameObject& root) { return WalkActive(root, match); });
  return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  GameObject* found = nullptr;
  auto match = [&](GameObject& o) {
    if (o.tag_ == tag) found = &o;
    return found != nullptr;
  };
  ForEachLiveObject([&](GameObject& root) { return WalkActive(root, match); });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> found;
  auto match = [&](GameObject& o) {
    if (o.tag_ == tag) found.push_back(&o);
    // Returning false keeps the walk going, so every match is collected.
    return false;
  };
  ForEachLiveObject([&](GameObject& root) { return WalkActive(root, match); });
  return found;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("GameObject::SetLayer: layer " + std::to_string(layer) + " of '" + Path() + "' is outside 0..31");
    return;
  }
  layer_ = layer;
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // Children depend on this object only through activeInHierarchy_, so an unchanged value means
  // the tree below is already right. Switching on a child of an inactive parent stops here.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  CoreContext::ComponentsChanged();
  for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

uint64_t GameObject::HierarchyDeactivations() { return CoreContext::Get().hierarchyDeactivations; }

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  if (!active) ++CoreContext::Get().hierarchyDeactivations;
  // Has to be read before the refresh overwrites it; PropagateActive compares it with the new
  // state to decide whether callbacks are due.
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  PropagateActive(wasActive);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const Transform* p = transform_.parent(); p; p = p->parent()) path = p->gameObject().name_ + "/" + path;
  return path;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  // A cached null from an earlier GetComponent would hide the new component, so the cache is
  // cleared before Awake can ask for it.
  lookups_.clear();
  CoreContext::ComponentsChanged();
  c->awoken_ = true;
  c->Awake();
  if (activeInHierarchy() && !destroying_) c->CallOnEnable();
}

void GameObject::PropagateActive(bool wasActive) {
  bool nowActive = activeInHierarchy();
  if (nowActive != wasActive && !destroying_) ApplyActive(nowActive);
}

void GameObject::ApplyActive(bool active) {
  // Copies: a callback may add components or children.
  std::vector<Component*> components;
  for (auto& c : components_) components.push_back(c.get());
  for (Component* c : components) {
    if (active) {
      c->CallOnEnable();
    } else {
      c->CallOnDisable();
      // Needed beside CallOnDisable, which returns early for a component that was already disabled
      // although its routines may still be running.
      c->StopAllCoroutines();
    }
  }
  std::vector<Transform*> children = transform_.children();
  // A child switched off by its own flag was inactive before and stays so; its whole branch gets
  // no callbacks.
  for (Transform* child : children)
    if (child->gameObject().activeSelf_) child->gameObject().ApplyActive(active);
}

void GameObject::Reparent(Transform* parent, bool worldPositionStays) {
  bool wasActive = activeInHierarchy();
  // The world pose is taken before linking, because afterwards the same local values would be read
  // relative to the new parent.
  Vector3 position = transform_.position();
  float rotation = transform_.rotation();
  Vector3 scale = transform_.lossyScale();
  // Without a parent the object stays in its current scene. Otherwise it is unlinked first, so
  // that the tree changes scene while detached from its old parent.
  if (Scene* target = parent ? parent->gameObject().scene_ : scene_; target != scene_) {
    transform_.Link(nullptr);
    MoveTreeToScene(*target);
  }
  transform_.Link(parent);
  if (worldPositionStays) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    // World scale 6 under a parent of scale 2 gives local scale 3; a parent axis of 0 gives 0
    // instead of a division by zero.
    auto divide = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    transform_.SetLocalScale(
        {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
  }
  PropagateActive(wasActive);
}

void GameObject::MoveTreeToScene(Scene& target) {
  if (scene_ == &target) return;
  // Ownership passes straight from one scene to the other, so the object keeps its address and
  // pointers to it stay valid.
  target.Adopt(scene_->Release(*this));
  for (Transform* child : transform_.children()) child->gameObject().MoveTreeToScene(target);
}

int GameObject::RootIndex() const {
  int index = 0;
  for (GameObject* root : scene_->GetRootGameObjects()) {
    if (root == this) return index;
    ++index;
  }
  // Reached when the object is not among its scene's roots.
  return -1;
}

void GameObject::MoveToLastRoot() { scene_->Adopt(scene_->Release(*this)); }

void GameObject::RunDestroyCallbacks() {
  // Set even if Destroy never marked this object, so that a component attached by one of the
  // callbacks below gets Awake but no OnEnable.
  destroying_ = true;
  CoreContext::ComponentsChanged();
  std::vector<Component*> components;
  for (auto& c : components_) components.push_back(c.get());
  CoreContext& context = CoreContext::Get();
  // Every component is disabled before the first OnDestroy runs. The list is a snapshot, so
  // components added meanwhile get neither callback from these loops.
  for (Component* c : components) c->CallOnDisable();
  for (Component* c : components) {
    context.routines.StopAll(*c);
    // Runs for disabled components and inactive objects too; having been through Awake is the only
    // condition.
    if (c->awoken_) c->OnDestroy();
  }
  destroyed_ = true;
  scene_->holdsDestroyed_ = true;
  // By index: an OnDestroy may still add a child, which then goes with its parent.
  for (size_t i = 0; i < transform_.children().size(); ++i) {
    GameObject& child = transform_.children()[i]->gameObject();
    if (!child.destroyed_) child.RunDestroyCallbacks();
  }
}

}  // namespace engine
