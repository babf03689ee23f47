/*
 * Objects take a slot in the current context's registry when constructed and give it back when
 * destroyed; a lookup succeeds just for an id whose generation equals that of its slot. An Object
 * destroyed after the context is gone skips the registry.
 */
#include "engine/core/Handle.h"

#include <algorithm>
#include <cassert>

#include "engine/core/CoreContext.h"

namespace engine {

namespace {
// First generation handed out by the next registry. It only grows, so a handle kept across
// Engine::Shutdown and Init (a game static) can never match an object of the new context.
uint32_t g_nextFirstGeneration = 1;
}  // namespace

ObjectRegistry::ObjectRegistry() : firstGeneration_(g_nextFirstGeneration) {}

ObjectRegistry::~ObjectRegistry() { Clear(); }

ObjectRegistry::Id ObjectRegistry::Register(Object* object) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back(Slot{nullptr, firstGeneration_});
  }
  slots_[index].object = object;
  return Id{index, slots_[index].generation};
}

void ObjectRegistry::Unregister(Id id) {
  if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) return;
  Slot& slot = slots_[id.index];
  slot.object = nullptr;
  // Bumped before the index is freed, so a second Unregister with the same id fails the check
  // above and cannot put the index on the free list twice.
  ++slot.generation;
  maxGeneration_ = std::max(maxGeneration_, slot.generation);
  free_.push_back(id.index);
}

Object* ObjectRegistry::Resolve(Id id) const {
  if (id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

void ObjectRegistry::Clear() {
  // Unregister has not counted the slots still in use. With one object of generation 1 left,
  // maxGeneration_ could still be 0 and the next registry would start at 1 again; this loop makes
  // it start at 2.
  for (const Slot& slot : slots_) maxGeneration_ = std::max(maxGeneration_, slot.generation);
  g_nextFirstGeneration = std::max(g_nextFirstGeneration, maxGeneration_ + 1);
  firstGeneration_ = g_nextFirstGeneration;
  slots_.clear();
  free_.clear();
}

ObjectRegistry* LiveRegistry() {
  CoreContext* context = CoreContext::TryGet();
  return context ? &context->registry : nullptr;
}

Object::Object() {
  CoreContext* context = CoreContext::TryGet();
  assert(context && "engine::Engine::Init must run before objects are created");
  id_ = context->registry.Register(this);
}

Object::~Object() {
  if (CoreContext* context = CoreContext::TryGet()) context->registry.Unregister(id_);
}

}  // namespace engine
