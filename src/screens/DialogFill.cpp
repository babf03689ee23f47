/*
 * Small helpers that write to a dialog's labels, images and objects and skip any handle that is
 * empty, so callers need no checks of their own.
 */
#include "screens/DialogFill.h"

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

std::string DialogFill::Tr(const std::string& source) {
  return Configure::instance ? Configure::instance->GetLanguageTxt(source) : source;
}

void DialogFill::Text(const engine::Handle<engine::UiText>& label, const std::string& text) {
  if (label) label->text = text;
}

void DialogFill::TrText(const engine::Handle<engine::UiText>& label, const std::string& source) {
  Text(label, Tr(source));
}

void DialogFill::Picture(const engine::Handle<engine::UiImage>& image, const std::string& path) {
  if (!image) return;
  // The border is part of the sprite and would be lost when the sprite is replaced, so it is saved
  // here and put back afterwards, even on an empty picture.
  const engine::SliceBorder border = image->sprite.border;
  engine::Texture* texture = engine::Resources::LoadTexture(path);
  image->sprite = texture ? engine::Sprite::Whole(texture) : engine::Sprite{};
  image->sprite.border = border;
}

void DialogFill::Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string DialogFill::PicturePath(const engine::UiImage* image) {
  if (!image || !image->sprite.texture) return {};
  std::string name = image->sprite.texture->name();
  // Cuts at the last "Sprites/", then drops the extension: "data/Sprites/tab.png" becomes
  // "Sprites/tab". A name without that folder keeps its full path.
  if (const size_t at = name.rfind("Sprites/"); at != std::string::npos) name = name.substr(at);
  if (name.ends_with(".png")) name.resize(name.size() - 4);
  return name;
}
