#pragma once
// Weak handles. Every GameObject and Component takes a slot in the ObjectRegistry; a Handle keeps
// the slot index and its generation, and reads empty once the object is destroyed, so a reference
// that outlives its target (a singleton, a ball's brick) never dangles.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

/// Slot table behind every Handle. Owned by the CoreContext; slots are reused with a new
/// generation after their object dies.
class ObjectRegistry {
 public:
  ObjectRegistry();
  ~ObjectRegistry();
  ObjectRegistry(const ObjectRegistry&) = delete;
  ObjectRegistry& operator=(const ObjectRegistry&) = delete;
  struct Id {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never a live generation
  };
  Id Register(Object* object);
  void Unregister(Id id);
  /// The live object of that id, or nullptr once it was unregistered.
  Object* Resolve(Id id) const;
  /// Forgets every slot; ids handed out before can never resolve again, not even in a new registry.
  void Clear();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  uint32_t firstGeneration_;
  uint32_t maxGeneration_ = 0;
};

/// Base of everything a handle can point at.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ObjectRegistry::Id objectId() const { return id_; }

 private:
  ObjectRegistry::Id id_;
};

/// The registry of the running engine, or nullptr: handles that outlive the engine read empty.
ObjectRegistry* LiveRegistry();

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? static_cast<const Object*>(object)->objectId() : ObjectRegistry::Id{}) {}
  /// The object, or nullptr when it is gone (or the handle was never set).
  T* get() const {
    if (id_.generation == 0) return nullptr;
    ObjectRegistry* registry = LiveRegistry();
    return registry ? static_cast<T*>(registry->Resolve(id_)) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() { id_ = {}; }

 private:
  ObjectRegistry::Id id_;
};

}  // namespace engine
