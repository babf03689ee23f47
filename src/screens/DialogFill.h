#pragma once
// What the dialogs of the shop, the item and the settings do to their own pieces: a source text
// through the translation lookup into a label, a picture by its path into an image (keeping the
// image's nine-slice border, so a stretched button keeps its corners), an object shown or hidden.
// Any piece may be missing. Stateless.
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

class DialogFill {
 public:
  /// The text of source in the player's language (source itself before the tables are read).
  static std::string Tr(const std::string& source);
  static void Text(const engine::Handle<engine::UiText>& label, const std::string& text);
  static void TrText(const engine::Handle<engine::UiText>& label, const std::string& source);
  /// The picture at path ("Sprites/tab"); an empty picture when it is missing.
  static void Picture(const engine::Handle<engine::UiImage>& image, const std::string& path);
  static void Show(const engine::Handle<engine::GameObject>& object, bool shown);
  /// The path of the picture an image shows ("Sprites/tab"), empty when none: for the driver.
  static std::string PicturePath(const engine::UiImage* image);
};
