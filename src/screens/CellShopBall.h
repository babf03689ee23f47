#pragma once
// One ball skin in the shop: its picture, name, damage and score bonus, and its button, which
// buys the skin for coins, puts an owned skin to use, or shows that the skin is in use. Made by
// the shop from the template "Prefab/cellShopBall", one per row of the ball table.
#include <string>

#include "config/BallCfg.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

class CellShopBall : public engine::Component {
 public:
  static constexpr const char* kPrefab = "Prefab/cellShopBall";
  /// Where a skin's shop-sized picture is: "Sprites/" + Pic + this.
  static constexpr const char* kPictureSuffix = "_big";

  engine::Handle<engine::UiImage> Pic, BtnImg;
  engine::Handle<engine::UiText> Name, Desc1Name, Desc1, Desc2Name, Desc2, BtnTxt, OffTxt, OriginalVal;
  engine::Handle<engine::GameObject> GoldIcon, OffIcon;
  BallCfg cfg;

  /// Shows the skin and its button as the player's skins stand now.
  void Init();
  /// Buys, uses or does nothing, as the button shows.
  void BtnClick();

  bool IsUsed() const;
  bool IsOwned() const;
  /// The coins a purchase takes: the price truncated to a whole number.
  int Price() const;
  /// The price as the button shows it: the shortest decimal form ("300", "99.9").
  static std::string PriceText(float price);

 private:
  void ShowPrice();
  /// Makes the skin the one in use and applies its damage and score bonus.
  void Use();
  /// A running play scene dresses its balls in the skin in use at once.
  static void ReskinRunningPlay();
};
