/*
 * Builds a modal card from UI objects and lets derived displays fill it. The constructor makes a
 * canvas, a full-screen dimming image and a card with logo, title and subtitle, keeping handles to
 * the canvas root and the card. Row and FooterButton hang their objects under the card, and Text
 * puts labels into a row that Row returned. Everything sits below the root, so destroying that one
 * object takes down the whole display.
 */
#include "platform/cloud/CloudView.h"

#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "platform/ads/AdUi.h"

namespace platform {

using namespace engine;

const Color CloudView::kInk = Color::Hex(0x1F1F1F);
const Color CloudView::kMuted = Color::Hex(0x5F6368);
const Color CloudView::kAccent = Color::Hex(0x1A73E8);

CloudView::CloudView(const std::string& name, const std::string& title, const std::string& subtitle,
                     float cardHeight) {
  GameObject* root = AdUi::MakeCanvas(name, kSortingOrder);
  root_ = root;
  GameObject* backdrop = GameObject::Create("Backdrop", &root->transform());
  backdrop->AddComponent<RectTransform>()->Stretch();
  auto* shade = backdrop->AddComponent<UiImage>();
  shade->color = Color{0, 0, 0, 0.55f};
  shade->raycastTarget = true;  // the game beneath gets no touch while the sheet is up

  GameObject* card = AdUi::Element("Card", root->transform(), {0.5f, 0.5f}, {0, 0}, {kCardWidth, cardHeight});
  AdUi::AddPanel(*card, Color::white(), 36);
  card_ = card;
  GameObject* logo = AdUi::Element("Logo", card->transform(), {0.5f, 1}, {0, -40}, {84, 84});
  AdUi::AddPanel(*logo, kAccent, 42);
  AdUi::AddLabel(logo->transform(), "Q", 54, Color::white(), FontWeight::Bold);
  AdUi::AddLabel(AdUi::Element("Title", card->transform(), {0.5f, 1}, {0, -140}, {kCardWidth - 80, 80})->transform(),
                 title, 52, kInk, FontWeight::Bold);
  AdUi::AddLabel(
      AdUi::Element("Subtitle", card->transform(), {0.5f, 1}, {0, -220}, {kCardWidth - 80, 60})->transform(), subtitle,
      36, kMuted);
}

CloudView::~CloudView() {
  if (GameObject* root = root_.get()) GameObject::Destroy(root);
}

GameObject* CloudView::Row(const std::string& name, float y, float height, Color color,
                           std::function<void()> onClick) {
  GameObject* card = card_.get();
  if (!card) return nullptr;
  // Callers measure y downwards from the card's top, while the UI offset grows upwards, hence the
  // minus: y = 300 becomes an offset of -300.
  GameObject* row = AdUi::Element(name, card->transform(), {0.5f, 1}, {0, -y}, {kCardWidth - 60, height});
  AdUi::AddPanel(*row, color, 20);
  // Without onClick the row stays a plain panel, as headers and detail strips need.
  if (onClick) AdUi::AddButton(*row, std::move(onClick));
  return row;
}

void CloudView::Text(GameObject& parent, const std::string& text, float x, float width, float fontSize, Color color,
                     bool bold) {
  // Anchored to the middle of the parent's left edge, so cells sharing a row line up whatever
  // their font size. The height follows the font: size 40 gives 56.
  GameObject* holder = AdUi::Element("Cell", parent.transform(), {0, 0.5f}, {x, 0}, {width, fontSize * 1.4f});
  AdUi::AddLabel(holder->transform(), text, fontSize, color, bold ? FontWeight::Bold : FontWeight::Regular,
                 TextAnchor::MiddleLeft);
}

void CloudView::FooterButton(const std::string& name, const std::string& caption, std::function<void()> onClick) {
  GameObject* card = card_.get();
  if (!card) return;
  // The position is fixed, so a card has room for one footer button; a second would cover the
  // first.
  GameObject* button = AdUi::Element(name, card->transform(), {1, 0}, {-40, 40}, {260, 96});
  AdUi::AddPanel(*button, kAccent, 48);
  AdUi::AddLabel(button->transform(), caption, 40, Color::white(), FontWeight::Bold);
  AdUi::AddButton(*button, std::move(onClick));
}

}  // namespace platform
