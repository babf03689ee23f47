#include "platform/ads/AdUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace platform {

using namespace engine;

GameObject* AdUi::MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject* root = GameObject::Create(name);
  GameObject::DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return root;
}

GameObject* AdUi::Element(const std::string& name, Transform& parent, Vector2 anchor, Vector2 offset, Vector2 size) {
  GameObject* o = GameObject::Create(name, &parent);
  o->AddComponent<RectTransform>()->Place(anchor, offset, size);
  return o;
}

UiImage* AdUi::AddPanel(GameObject& element, Color color, float cornerRadius) {
  auto* image = element.AddComponent<UiImage>();
  image->color = color;
  image->cornerRadius = cornerRadius;
  image->raycastTarget = false;
  return image;
}

UiText* AdUi::AddLabel(Transform& parent, const std::string& text, float fontSize, Color color, FontWeight weight,
                       TextAnchor alignment) {
  GameObject* o = GameObject::Create("Label", &parent);
  o->AddComponent<RectTransform>()->Stretch();
  auto* label = o->AddComponent<UiText>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->weight = weight;
  label->alignment = alignment;
  return label;
}

void AdUi::AddButton(GameObject& element, std::function<void()> onClick) {
  if (auto* image = element.GetComponent<UiImage>()) image->raycastTarget = true;
  element.AddComponent<Button>()->onClick.AddListener(std::move(onClick));
}

}  // namespace platform
