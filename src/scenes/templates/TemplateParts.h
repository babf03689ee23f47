#pragma once
// Building blocks of the play templates: an inactive root in its layer, pictures, labels, bodies
// and the drawing order of the board. Used by the template builders of this folder only.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

struct TemplateParts {
  // Drawing order inside the default sorting layer, back to front.
  static constexpr int kOrderBeam = 5;
  static constexpr int kOrderBrick = 10;
  static constexpr int kOrderBrickDetail = 11;
  static constexpr int kOrderLabel = 12;
  static constexpr int kOrderBall = 20;
  static constexpr int kOrderEffect = 30;
  static constexpr int kOrderPopup = 40;

  /// A root object under parent in the given layer, inactive: the pool places and activates it.
  static engine::GameObject* Root(const std::string& name, engine::Transform* parent, int layer);
  static engine::GameObject* Child(const std::string& name, engine::GameObject& parent, int layer = 0);
  /// A child drawing sprite at a world size (before scales).
  static engine::SpriteRenderer* Picture(engine::GameObject& parent, const std::string& name,
                                         const engine::Sprite& sprite, engine::Vector2 size, int order);
  /// A child label in the game's bold face with a dark outline, shrunk to maxWidth.
  static engine::TextMesh* Label(engine::GameObject& parent, const std::string& name, float fontSize, float maxWidth,
                                 int order);
  /// A kinematic body: board objects move with the board and meet static triggers.
  static void KinematicBody(engine::GameObject& object);
  /// A trigger box on the object itself (blasts and beams: static, where they are placed).
  static void TriggerBox(engine::GameObject& object, engine::Vector2 size);
  static void TriggerCircle(engine::GameObject& object, float radius);
};
