#pragma once
// What the driver's hooks each need when they report a screen: whether an object shows, which
// picture an image shows, and the registration of a class's argument-free operations.
#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/DriverOps.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace driver_hooks {

/// Whether the object shows in the hierarchy; null when it is gone.
nlohmann::json Shown(const engine::Handle<engine::GameObject>& object);
/// "Sprites/tab" for a picture loaded from the assets; null when the image shows none.
nlohmann::json SpriteName(const engine::Handle<engine::UiImage>& image);

/// Registers each member function without arguments as the driver operation className.name.
template <class T>
void RegisterOps(const char* className, std::initializer_list<std::pair<const char*, void (T::*)()>> ops) {
  for (const auto& [name, op] : ops) DriverOps::Register<T>(className, name, [op](T& t) { (t.*op)(); });
}

}  // namespace driver_hooks
