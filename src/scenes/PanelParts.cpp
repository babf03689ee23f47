/*
 * Assembles the shared parts of a dialog from PlayField's objects, images and texts. Each method
 * returns the part its caller goes on with: Root the object that takes the controller, Box the
 * parent for the contents, CloseButton a button still without a click. A dialog is therefore built
 * from the outside in.
 */
#include "scenes/PanelParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/EndPanelArt.h"
#include "scenes/LevelArt.h"
#include "scenes/PlayField.h"

using namespace engine;
using F = PlayField;

GameObject* PanelParts::Root(const std::string& name, Transform* parent) {
  RectTransform* root = F::UiObject(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Replaces the zero size above: the root fills its parent.
  root->Stretch();
  root->gameObject().SetActive(false);
  F::AddUiImage(root->gameObject(), {}, kDim, true);
  return &root->gameObject();
}

Transform* PanelParts::Box(Transform* root, Vector2 at, Vector2 size) {
  RectTransform* edge = F::UiObject("Box", root, {0.5f, 0.5f}, at, size);
  F::AddUiImage(edge->gameObject(), {}, kPanelEdge, true)->cornerRadius = 56;
  // The face is 12 smaller both ways, so a rim of 6 shows all round; radius 50 is 56 - 6, which
  // keeps the rim even at the corners.
  RectTransform* face = F::UiObject("Face", &edge->transform(), {0.5f, 0.5f}, {0, 0}, {size.x - 12, size.y - 12});
  F::AddUiImage(face->gameObject(), {}, kPanel)->cornerRadius = 50;
  return &edge->transform();
}

Button* PanelParts::CloseButton(Transform* box) {
  // Negative offsets lead inwards from the top right corner.
  RectTransform* rect =
      F::UiObject("ButtonClose", box, {1, 1}, {-kCloseInset, -kCloseInset}, {kCloseSide, kCloseSide});
  F::AddUiImage(rect->gameObject(), LevelArt::Disc(), kRed, true)->preserveAspect = true;
  Picture("Cross", &rect->transform(), {0, 0}, {76, 76}, EndPanelArt::CloseCross());
  return rect->gameObject().AddComponent<Button>();
}

UiImage* PanelParts::Picture(const std::string& name, Transform* parent, Vector2 at, Vector2 size,
                             const Sprite& sprite, Color color) {
  UiImage* image = F::AddUiImage(F::UiObject(name, parent, {0.5f, 0.5f}, at, size)->gameObject(), sprite, color);
  image->preserveAspect = true;
  return image;
}

UiText* PanelParts::Label(const std::string& name, Transform* parent, Vector2 at, Vector2 size, float fontSize,
                          Color color, const std::string& text) {
  return F::AddUiText(F::UiObject(name, parent, {0.5f, 0.5f}, at, size)->gameObject(), text, fontSize, color);
}
