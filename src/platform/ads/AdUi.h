#pragma once
// Small builders for the house ads' screens, made of the engine's UI: a canvas above the game's,
// elements placed at a point of their parent, rounded panels, labels and buttons. Stateless;
// used by BannerAdView and FullScreenAdView.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace platform {

class AdUi {
 public:
  /// A root object with a canvas at sortingOrder, kept across scene loads.
  static engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder);
  /// A child anchored at a point of its parent (0..1 each way; the pivot is that point).
  static engine::GameObject* Element(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                                     engine::Vector2 offset, engine::Vector2 size);
  /// A rounded panel over the element; it lets the pointer through unless it is a button.
  static engine::UiImage* AddPanel(engine::GameObject& element, engine::Color color, float cornerRadius);
  /// A label covering its parent.
  static engine::UiText* AddLabel(engine::Transform& parent, const std::string& text, float fontSize,
                                  engine::Color color, engine::FontWeight weight = engine::FontWeight::Regular,
                                  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  /// Makes the element a button that runs onClick.
  static void AddButton(engine::GameObject& element, std::function<void()> onClick);
};

}  // namespace platform
