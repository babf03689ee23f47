/*
 * Shared building blocks for templates: roots, children, pictures, labels and physics parts.
 * Picture and Label go through Child and return the new component for further setup, while the
 * body and trigger helpers add to an object the caller already has.
 */
#include "scenes/templates/TemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using engine::GameObject;

namespace {

constexpr engine::Color kLabelOutline = engine::Color::Hex(0x141833, 0.9f);

}  // namespace

// Switches the root off before the caller adds anything to it, so a template comes out inactive
// and its user has to activate it.
GameObject* TemplateParts::Root(const std::string& name, engine::Transform* parent, int layer) {
  GameObject* root = GameObject::Create(name, parent);
  root->SetActive(false);
  root->SetLayer(layer);
  return root;
}

GameObject* TemplateParts::Child(const std::string& name, GameObject& parent, int layer) {
  GameObject* child = GameObject::Create(name, &parent.transform());
  child->SetLayer(layer);
  return child;
}

engine::SpriteRenderer* TemplateParts::Picture(GameObject& parent, const std::string& name,
                                               const engine::Sprite& sprite, engine::Vector2 size, int order) {
  // The picture gets a child of its own, so it can be scaled without scaling the parent.
  auto* renderer = Child(name, parent)->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->size = size;
  renderer->sortingOrder = order;
  return renderer;
}

engine::TextMesh* TemplateParts::Label(GameObject& parent, const std::string& name, float fontSize, float maxWidth,
                                       int order) {
  auto* label = Child(name, parent)->AddComponent<engine::TextMesh>();
  label->fontSize = fontSize;
  label->maxWidth = maxWidth;
  label->weight = engine::FontWeight::Bold;
  // The outline scales with the text: a font size of 2 gets 0.18.
  label->outlineWidth = fontSize * 0.09f;
  label->outlineColor = kLabelOutline;
  label->sortingOrder = order;
  return label;
}

// Kinematic: forces and gravity do not move the body, so code has to.
void TemplateParts::KinematicBody(GameObject& object) {
  object.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

// A trigger reports overlaps but does not push other bodies away.
void TemplateParts::TriggerBox(GameObject& object, engine::Vector2 size) {
  auto* box = object.AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(true);
}

void TemplateParts::TriggerCircle(GameObject& object, float radius) {
  auto* circle = object.AddComponent<engine::CircleCollider2D>();
  circle->SetRadius(radius);
  circle->SetIsTrigger(true);
}
