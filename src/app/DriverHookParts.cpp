/*
 * Turns handles to scene objects into JSON values, with null standing for what is absent.
 */
#include "app/DriverHookParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"

namespace driver_hooks {

nlohmann::json Shown(const engine::Handle<engine::GameObject>& object) {
  return object ? nlohmann::json(object->activeInHierarchy()) : nlohmann::json();
}

nlohmann::json SpriteName(const engine::Handle<engine::UiImage>& image) {
  if (!image || !image->sprite.texture) return nullptr;
  std::string name = image->sprite.texture->name();
  // The last "Sprites/" starts the kept part, so "a/Sprites/tab.png" becomes "Sprites/tab"; a name
  // without it keeps its whole path.
  if (const size_t at = name.rfind("Sprites/"); at != std::string::npos) name = name.substr(at);
  if (name.ends_with(".png")) name.resize(name.size() - 4);
  return name;
}

}  // namespace driver_hooks
