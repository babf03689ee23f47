/*
 * Copies a counter into a place in the dialog and finds and sets the label on such a copy. Copy
 * builds the tree with CopyTree, then replaces the root's copied rect and scale so that it fits
 * the place. Show goes through CoinText, which searches the tree with FindText on each call, so
 * nothing about a copy is remembered here. A null handle is accepted throughout and leads to no
 * copy, no label or no change.
 */
#include "screens/DialogCounters.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

using engine::GameObject;
using engine::RectTransform;
using engine::UiImage;
using engine::UiText;

namespace {

void CopyRect(const RectTransform& from, RectTransform& to) {
  to.Set(from.anchorMin(), from.anchorMax(), from.pivot(), from.anchoredPosition(), from.sizeDelta());
}

void CopyImage(const UiImage& from, GameObject& to) {
  auto* image = to.AddComponent<UiImage>();
  image->color = from.color;
  image->sprite = from.sprite;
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
  text->color = from.color;
  text->text = from.text;
  text->fontSize = from.fontSize;
  text->weight = from.weight;
  text->alignment = from.alignment;
  text->wrap = from.wrap;
  text->outlineWidth = from.outlineWidth;
  text->outlineColor = from.outlineColor;
  text->bestFit = from.bestFit;
  text->minFontSize = from.minFontSize;
}

// The drawing parts of source and of everything under it, under parent.
GameObject* CopyTree(const GameObject& source, engine::Transform* parent) {
  GameObject* copy = GameObject::Create(source.name(), parent);
  copy->SetActive(source.activeSelf());
  if (const auto* rect = source.GetComponent<RectTransform>()) CopyRect(*rect, *copy->AddComponent<RectTransform>());
  copy->transform().SetLocalScale(source.transform().localScale());
  if (const auto* image = source.GetComponent<UiImage>()) CopyImage(*image, *copy);
  if (const auto* text = source.GetComponent<UiText>()) CopyText(*text, *copy);
  for (const engine::Transform* child : source.transform().children()) CopyTree(child->gameObject(), &copy->transform());
  return copy;
}

// Searches depth first, testing an object before its children and the children in order. With
// named set, only a label on an object called "Text" counts; otherwise the first label found is
// returned.
UiText* FindText(GameObject& object, bool named) {
  if (auto* text = object.GetComponent<UiText>(); text && (!named || object.name() == "Text")) return text;
  for (engine::Transform* child : object.transform().children())
    if (UiText* text = FindText(child->gameObject(), named)) return text;
  return nullptr;
}

}  // namespace

GameObject* DialogCounters::Copy(const engine::Handle<GameObject>& source, const engine::Handle<RectTransform>& place) {
  if (!place) return nullptr;
  // With nothing to show, the place is hidden too, so its empty background does not remain on
  // screen.
  if (!source) {
    place->gameObject().SetActive(false);
    return nullptr;
  }
  const auto* sourceRect = source->GetComponent<RectTransform>();
  // A source without a rect counts as size zero, which leads to scale 1 below.
  const engine::Vector2 size = sourceRect ? sourceRect->size() : engine::Vector2{0, 0};
  GameObject* copy = CopyTree(*source, &place->transform());
  auto* rect = copy->GetComponent<RectTransform>();
  if (!rect) rect = copy->AddComponent<RectTransform>();
  // Centred in its place, as large as the place lets it be without changing its shape, clear of
  // the rounded ends of a pill.
  constexpr float kMargin = 0.88f;
  const engine::Vector2 room = place->size() * kMargin;
  // Replaces the anchors CopyTree took from the source with a centred rect of fixed size, so the
  // source's size no longer depends on its parent's.
  rect->Place({0.5f, 0.5f}, {0, 0}, size);
  // The smaller ratio wins, so neither side overflows. A 400 by 100 counter in a 250 by 80 place
  // has 220 by 70.4 of room; min(0.55, 0.704) = 0.55 draws it at 220 by 55.
  const float scale = size.x > 0 && size.y > 0 ? std::min(room.x / size.x, room.y / size.y) : 1.f;
  copy->transform().SetLocalScale({scale, scale, 1});
  // Overrides the active flag copied from the source, so a counter hidden in the opener still
  // shows here.
  copy->SetActive(true);
  place->gameObject().SetActive(true);
  return copy;
}

UiText* DialogCounters::CoinText(const engine::Handle<GameObject>& copy) {
  if (!copy) return nullptr;
  // Two full passes are needed: a label named "Text" deep in the tree must win over an unnamed one
  // that comes earlier.
  if (UiText* named = FindText(*copy, true)) return named;
  return FindText(*copy, false);
}

void DialogCounters::Show(const engine::Handle<GameObject>& copy, int value) {
  if (UiText* text = CoinText(copy)) text->text = std::to_string(value);
}
