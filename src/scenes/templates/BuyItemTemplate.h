#pragma once
// The template "Prefab/buyitem": the counters' places, the box with its title and close button,
// the item's picture, its amount, its description, its count or time left, and the buy button
// with its price. Registered by DialogTemplates.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BuyItemTemplate {
 public:
  static engine::GameObject* Build(engine::Transform* parent);
};
