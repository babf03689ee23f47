/*
 * Supplies the pieces that dialog builders share: the root, the counter places, titles, buttons,
 * captions and bordered pictures. Objects are created through PlayField and PanelParts, and the
 * caller gets back the part it has to fill or bind. No click is bound here and nothing is kept
 * between calls.
 */
#include "scenes/templates/DialogParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/GameHud.h"
#include "scenes/PlayField.h"
#include "scenes/templates/PlaySprites.h"

using namespace engine;
using F = PlayField;
using P = PanelParts;

GameObject* DialogParts::Root(const std::string& name, Transform* parent) {
  GameObject* root = P::Root(name, parent);
  root->SetActive(true);
  return root;
}

// The same pills as the result panel's counters, so every dialog shows its numbers in one place.
DialogParts::CounterPlaces DialogParts::Counters(Transform* root) {
  // Placed from the top centre. At 360 wide, pills at -210 and 210 leave 60 between them, and the
  // radius of 58 is half the height of 116, which rounds the ends fully.
  auto pill = [root](const std::string& name, float x) {
    RectTransform* rect = F::UiObject(name, root, {0.5f, 1}, {x, -260}, {360, 116});
    F::AddUiImage(rect->gameObject(), {}, P::kPill)->cornerRadius = 58;
    return rect;
  };
  return {pill("StarPlace", -210), pill("GoldPlace", 210)};
}

// fromTop counts downwards from the box's top edge, hence the minus sign below. The height follows
// the font, so size 70 gives a box 105 high. The text starts empty for the dialog to fill.
UiText* DialogParts::Title(Transform* box, float fromTop, float width, float fontSize) {
  RectTransform* title = F::UiObject("Title", box, {0.5f, 1}, {0, -fromTop}, {width, fontSize * 1.5f});
  return F::AddUiText(title->gameObject(), "", fontSize, P::kTitle);
}

Button* DialogParts::FlatButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size, Color color,
                                Vector2 anchor) {
  RectTransform* rect = F::UiObject(name, parent, anchor, at, size);
  F::AddUiImage(rect->gameObject(), GameHud::ButtonFace(), color, true);
  return rect->gameObject().AddComponent<Button>();
}

DialogParts::Labelled DialogParts::ColourButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size,
                                                Color color, float fontSize, Vector2 anchor) {
  Button* button = FlatButton(name, parent, at, size, color, anchor);
  // The caption's box is 40 narrower and 30 lower than the button, so 370 by 150 leaves 330 by
  // 120. Its object is named after the button, as in TxtBtnAward.
  UiText* caption =
      P::Label("Txt" + name, &button->transform(), {0, 3}, {size.x - 40, size.y - 30}, fontSize, Color::white());
  return {button, caption};
}

Button* DialogParts::PictureButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size,
                                   const std::string& picture) {
  RectTransform* rect = F::UiObject(name, parent, {0.5f, 0.5f}, at, size);
  F::AddUiImage(rect->gameObject(), Picture(picture), Color::white(), true);
  return rect->gameObject().AddComponent<Button>();
}

UiText* DialogParts::Caption(const std::string& name, Transform* parent, Vector2 at, Vector2 size, float fontSize,
                             Color color, bool alignLeft) {
  UiText* text = P::Label(name, parent, at, size, fontSize, color);
  text->alignment = alignLeft ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
  return text;
}

Sprite DialogParts::Picture(const std::string& name) {
  Sprite sprite = PlaySprites::Load(name);
  // Set on this local sprite, so every picture gets the same border on all four sides, whatever it
  // was loaded with.
  sprite.border = {kPictureBorder, kPictureBorder, kPictureBorder, kPictureBorder};
  return sprite;
}
