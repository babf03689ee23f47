/*
 * Builds the objects of a yes-or-no question from the shared panel and play-field helpers and
 * returns pointers to the parts its owner needs. The root comes first, then the box inside it, and
 * everything else hangs under the box. No click handler is attached and no text is set here, so
 * the caller does both.
 */
#include "scenes/ConfirmPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/GameHud.h"
#include "scenes/PanelParts.h"
#include "scenes/PlayField.h"

using namespace engine;
using F = PlayField;
using P = PanelParts;

namespace {

// The image goes on the same object as the button, giving it its face; the caller adds the label
// as a child.
Button* FlatButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size, Color color) {
  RectTransform* rect = F::UiObject(name, parent, {0.5f, 0.5f}, at, size);
  F::AddUiImage(rect->gameObject(), GameHud::ButtonFace(), color, true);
  return rect->gameObject().AddComponent<Button>();
}

}  // namespace

ConfirmPanel::Parts ConfirmPanel::Build(const std::string& name, Transform* layer, const char* yesName,
                                        const char* noName) {
  Parts c{};
  c.root = P::Root(name, layer);
  Transform* box = P::Box(&c.root->transform(), {0, 0}, {840, 640});
  c.close = P::CloseButton(box);
  // The question fills the box's width under the close button's row, above the two answers.
  RectTransform* title = F::UiObject("Title", box, {0.5f, 0.5f}, {0, 50}, {680, 200});
  c.title = F::AddUiText(title->gameObject(), "", 60, Color::white());
  c.title->wrap = true;
  // The two buttons sit 390 apart and are 330 wide, which leaves a gap of 60; a wider button needs
  // a new offset on both sides.
  c.yesButton = FlatButton(yesName, box, {-195, -180}, {330, 140}, P::kOrange);
  c.yes = P::Label("YesTxt", &c.yesButton->transform(), {0, 4}, {290, 100}, 60, Color::white());
  c.noButton = FlatButton(noName, box, {195, -180}, {330, 140}, F::kButtonGreen);
  c.no = P::Label("NoTxt", &c.noButton->transform(), {0, 4}, {290, 100}, 60, Color::white());
  return c;
}
