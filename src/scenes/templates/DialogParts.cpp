#include "scenes/templates/DialogParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/GameHud.h"
#include "scenes/PlayField.h"

using namespace engine;
using F = PlayField;
using P = PanelParts;

GameObject* DialogParts::Root(const std::string& name, Transform* parent) {
  GameObject* root = P::Root(name, parent);
  root->SetActive(true);
  return root;
}

UiText* DialogParts::Title(Transform* box, float top, float width) {
  RectTransform* title = F::UiObject("Title", box, {0.5f, 1}, {0, top}, {width, 110});
  return F::AddUiText(title->gameObject(), "", 72, P::kTitle);
}

DialogParts::Labelled DialogParts::ColourButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size,
                                                Color color, float fontSize, Vector2 anchor) {
  RectTransform* rect = F::UiObject(name, parent, anchor, at, size);
  F::AddUiImage(rect->gameObject(), GameHud::ButtonFace(), color, true);
  auto* button = rect->gameObject().AddComponent<Button>();
  UiText* caption =
      P::Label("Txt" + name, &rect->transform(), {0, 3}, {size.x - 40, size.y - 30}, fontSize, Color::white());
  return {button, caption};
}
