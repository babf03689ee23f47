/*
 * Rebuilds a counter as a new tree of plain objects holding only rects, images and texts, so no
 * other component of the original comes along. Of makes the root and has CopyChildren recurse
 * through the rest; OfCoins adds a flight to the label that Of found, and OfPlayer runs both and
 * then overwrites the labels with the player's numbers. Without a place the copy sits directly
 * under the dialog at the original's canvas centre; with one it is scaled into that place. An
 * absent original, or one without a rect, gives an empty Copy, so callers must test the pointers.
 */
#include "screens/CounterCopy.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "player/GameData.h"
#include "player/ScreenBasics.h"
#include "screens/CanvasPlace.h"
#include "screens/EffectGold.h"

using namespace engine;

namespace {

constexpr Color kPill = Color::Hex(0x141A3E, 0.92f);
/// The flying coin is half again as large as the icon it lands on.
constexpr float kCoinScale = 1.5f;

void CopyRect(const RectTransform& from, GameObject& to) {
  to.AddComponent<RectTransform>()->Set(from.anchorMin(), from.anchorMax(), from.pivot(), from.anchoredPosition(),
                                        from.sizeDelta());
}

// Copies the fields that decide how the image is drawn, and turns pointer hits off whatever the
// original had.
void CopyImage(const UiImage& from, GameObject& to) {
  auto* image = to.AddComponent<UiImage>();
  image->sprite = from.sprite;
  image->color = from.color;
  image->cornerRadius = from.cornerRadius;
  image->preserveAspect = from.preserveAspect;
  image->fillAmount = from.fillAmount;
  image->fillMethod = from.fillMethod;
  image->fillOrigin = from.fillOrigin;
  image->fillClockwise = from.fillClockwise;
  image->raycastTarget = false;
}

void CopyText(const UiText& from, GameObject& to) {
  auto* text = to.AddComponent<UiText>();
  text->text = from.text;
  text->color = from.color;
  text->fontSize = from.fontSize;
  text->weight = from.weight;
  text->alignment = from.alignment;
  text->wrap = from.wrap;
  text->outlineWidth = from.outlineWidth;
  text->outlineColor = from.outlineColor;
  text->bestFit = from.bestFit;
  text->minFontSize = from.minFontSize;
  text->raycastTarget = false;
}

// Scale and rotation are copied here but position is not: that comes from the rect, which the root
// and the children set differently.
void CopyLook(const GameObject& from, GameObject& to) {
  to.transform().SetLocalScale(from.transform().localScale());
  to.transform().SetLocalRotation(from.transform().localRotation());
  if (const auto* image = from.GetComponent<UiImage>()) CopyImage(*image, to);
  if (const auto* text = from.GetComponent<UiText>()) CopyText(*text, to);
}

// The children of from, with their rects, pictures and labels, under to.
void CopyChildren(const GameObject& from, GameObject& to) {
  for (const Transform* child : from.transform().children()) {
    const GameObject& original = child->gameObject();
    GameObject* copy = GameObject::Create(original.name(), &to.transform());
    if (const auto* rect = original.GetComponent<RectTransform>()) CopyRect(*rect, *copy);
    CopyLook(original, *copy);
    CopyChildren(original, *copy);
    // Children hidden in the original stay hidden in the copy, though they are still built.
    copy->SetActive(original.activeSelf());
  }
}

// The element named name below root, else the first element of that kind below it.
template <class T>
T* Named(GameObject& root, const std::string& name) {
  T* first = nullptr;
  for (T* found : root.GetComponentsInChildren<T>(true)) {
    // The root is left out because it may carry an image of its own, such as the pill from Of,
    // which would otherwise be taken as the first picture in place of the icon.
    if (&found->gameObject() == &root) continue;
    if (found->gameObject().name() == name) return found;
    if (!first) first = found;
  }
  return first;
}

// Centred in place, as large as the place lets it be without changing its shape, clear of the
// rounded ends of a pill.
void FitInto(GameObject& copy, RectTransform& place, Vector2 size) {
  constexpr float kMargin = 0.88f;
  const Vector2 room = place.size() * kMargin;
  // The tighter side decides. A 300 by 100 counter in a 200 by 60 place has 176 by 52.8 of room,
  // so the scale is min(0.587, 0.528) = 0.528. A size with a zero side keeps scale 1, which avoids
  // dividing by zero.
  const float scale = size.x > 0 && size.y > 0 ? std::min(room.x / size.x, room.y / size.y) : 1.f;
  copy.transform().SetLocalScale({scale, scale, 1});
  place.gameObject().SetActive(true);
}

}  // namespace

CounterCopy::Copy CounterCopy::Of(GameObject* original, Transform& dialog, RectTransform* place) {
  const auto* rect = original ? original->GetComponent<RectTransform>() : nullptr;
  if (!rect) {
    if (place) place->gameObject().SetActive(false);
    return {};
  }
  const Rect area = rect->CanvasRect();
  GameObject* copy = GameObject::Create(original->name(), place ? &place->transform() : &dialog);
  auto* copyRect = copy->AddComponent<RectTransform>();
  // The root gets a centred rect with the original's measured canvas size, not its anchors, which
  // would resolve differently under another parent.
  copyRect->Place({0.5f, 0.5f}, {0, 0}, {area.width, area.height});
  if (!place) CanvasPlace::MoveTo(*copyRect, area.center());
  // An original with its own picture brings its background along; one without gets a pill, whose
  // corner radius of half the height makes the ends round.
  if (original->GetComponent<UiImage>()) {
    CopyLook(*original, *copy);
  } else {
    auto* pill = copy->AddComponent<UiImage>();
    pill->color = kPill;
    pill->cornerRadius = area.height / 2;
    pill->raycastTarget = false;
  }
  CopyChildren(*original, *copy);
  // Must follow CopyLook, which sets the original's local scale on the root; the fitted scale
  // replaces it.
  if (place) FitInto(*copy, *place, {area.width, area.height});
  // The root is shown even when the original is hidden at the moment.
  copy->SetActive(true);
  return {copy, Named<UiText>(*copy, "Text"), nullptr};
}

CounterCopy::Copy CounterCopy::OfCoins(GameObject* original, Transform& dialog, RectTransform* place) {
  Copy copy = Of(original, dialog, place);
  // A label implies a counter, so past this test copy.counter can be dereferenced. A copy without
  // a label is returned without a flight.
  if (!copy.text) return copy;
  UiImage* icon = Named<UiImage>(*copy.counter, "Icon");
  const auto* iconRect = icon ? icon->gameObject().GetComponent<RectTransform>() : nullptr;
  // An icon of 40 by 40 gives a coin of 60 by 60; without an icon rect the coin is 72 by 72.
  const Vector2 coinSize = iconRect ? iconRect->size() * kCoinScale : Vector2{72, 72};
  copy.flight = EffectGold::Attach(*copy.text, icon ? &icon->gameObject() : nullptr, dialog, coinSize);
  return copy;
}

CounterCopy::Counters CounterCopy::OfPlayer(GameObject* star, GameObject* gold, Transform& dialog,
                                            RectTransform* starPlace, RectTransform* goldPlace) {
  const Copy starCopy = Of(star, dialog, starPlace);
  // The coins come second, so the flying coin is created under the dialog after both copies.
  const Copy goldCopy = OfCoins(gold, dialog, goldPlace);
  // Without player data the labels keep the text copied from the opener.
  if (GameData* data = screen_basics::Data()) {
    if (starCopy.text) starCopy.text->text = std::to_string(data->GetTotalStars());
    if (goldCopy.text) goldCopy.text->text = std::to_string(data->GetGolds());
  }
  return {starCopy.counter, goldCopy.counter, goldCopy.text};
}
