#pragma once
// The templates of the shop: "Prefab/shop" (the counters' places, the box with its title and
// close button, the two tabs, the coins page with the free-coins entry and the ball-skins page
// with its paging) and "Prefab/cellShopBall" (one skin: picture, discount badge, name, damage,
// score bonus, former price and its button). Registered by DialogTemplates.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ShopTemplate {
 public:
  static engine::GameObject* BuildShop(engine::Transform* parent);
  static engine::GameObject* BuildCell(engine::Transform* parent);
};
