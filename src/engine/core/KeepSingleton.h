#pragma once
// The start-up of a component meant to live once per game (the config, the player record, the
// services, the pools, the sound cues): the first instance is kept across scene loads, and a copy
// that a later scene brings destroys itself so the first one's state stays the one in use.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

/// For Awake: when another live instance holds `instance`, destroys self's object and returns
/// false (the caller skips its own set-up); otherwise self becomes the instance, its object
/// survives scene loads, and the result is true.
template <class T>
bool KeepSingleton(T& self, Handle<T>& instance) {
  if (instance && instance.get() != &self) {
    GameObject::Destroy(&self.gameObject());
    return false;
  }
  instance = &self;
  GameObject::DontDestroyOnLoad(&self.gameObject());
  return true;
}

/// For OnDestroy: clears `instance` when self holds it, so that the callbacks still to come in
/// the same frame already see no instance. True when self was the instance.
template <class T>
bool ForgetSingleton(const T& self, Handle<T>& instance) {
  if (instance.get() != &self) return false;
  instance.reset();
  return true;
}

}  // namespace engine
