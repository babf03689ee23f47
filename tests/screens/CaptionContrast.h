#pragma once
// Contrast as the web's readability rules measure it, and a check that every caption on every
// button of the scenes now loaded reads against what lies under it (4.5:1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/LevelArt.h"

namespace caption_contrast {

using engine::Color;

inline float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
inline float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
inline float Contrast(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
inline Color Over(Color top, Color under) {
  return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
          top.b * top.a + under.b * (1 - top.a), 1};
}

// The colour a caption is read against: the nearest image behind it, up to its button,
// over the button's face (the face's sprite is white at its brightest, so the tint is the
// lightest the face gets).
inline Color BackOf(const engine::Transform& caption, const engine::Button& button) {
  const Color face = button.gameObject().GetComponent<engine::UiImage>()->color;
  for (const engine::Transform* t = &caption; t && t != &button.transform(); t = t->parent())
    if (const auto* image = t->gameObject().GetComponent<engine::UiImage>()) return Over(image->color, face);
  return face;
}

inline void VisitButtons(engine::GameObject& o, const std::function<void(engine::Button&)>& visit) {
  if (auto* button = o.GetComponent<engine::Button>()) visit(*button);
  for (engine::Transform* child : o.transform().children()) VisitButtons(child->gameObject(), visit);
}

}  // namespace caption_contrast

/// A face painted by its tint alone: a flat colour or the game's white rounded button face.
/// (Faces drawn from coloured pictures, such as tabs and the shop's buy buttons, are not.)
inline bool TintedFace(const engine::UiImage& face) {
  return !face.sprite.texture || face.sprite.texture == LevelArt::Button().texture;
}

/// Every button of the loaded scenes, shown or not, with a tinted face: each text on it reads.
inline void ExpectEveryButtonCaptionReads() {
  using namespace caption_contrast;
  int captions = 0;
  for (engine::Scene* scene : {&engine::SceneManager::GetActiveScene(), &engine::SceneManager::PersistentScene()})
    for (engine::GameObject* root : scene->GetRootGameObjects())
      VisitButtons(*root, [&](engine::Button& button) {
        const auto* face = button.gameObject().GetComponent<engine::UiImage>();
        if (!face || !TintedFace(*face)) return;
        for (engine::UiText* text : button.gameObject().GetComponentsInChildren<engine::UiText>(true)) {
          ++captions;
          EXPECT_GE(Contrast(text->color, BackOf(text->transform(), button)), 4.5f)
              << text->gameObject().Path() << " \"" << text->text << "\"";
        }
      });
  EXPECT_GT(captions, 3) << "the walk found the scene's buttons";
}
