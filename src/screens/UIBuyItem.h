#pragma once
// The item dialog ("Prefab/buyitem"): sells 50 sights ("AimAssistGold") or 30 minutes of extra
// balls in every level ("AddBalls") for 50 coins, with the VIP player's own picture and text.
// Made inside the screen that opens it (the HUD's sight and extra-balls buttons, the menu) with
// that screen's counters, copied above itself; too few coins open the shop's coins tab inside it.
#include <string>

#include "engine/core/Handle.h"
#include "screens/LanguageScreen.h"
#include "screens/UIDialog.h"

namespace engine {
class GameObject;
class RectTransform;
class UiImage;
class UiText;
}  // namespace engine

class UIBuyItem : public UIDialog, public LanguageScreen {
 public:
  static constexpr const char* kPrefab = "Prefab/buyitem";
  static constexpr const char* kAimAssist = "AimAssistGold";
  static constexpr const char* kAddBalls = "AddBalls";
  static constexpr int kPrice = 50;
  static constexpr int kSights = 50;
  static constexpr int kAddBallsSeconds = 1800;
  /// The extra-balls time left is redrawn on fixed steps of every 30th frame.
  static constexpr int kLimitFrames = 30;

  /// Opens the dialog for itemId inside parent with the opener's counters; nullptr when this
  /// build has no item dialog. It starts on the next frame.
  static UIBuyItem* Open(engine::GameObject* parent, const std::string& itemId,
                         engine::Handle<engine::GameObject> starObject, engine::Handle<engine::GameObject> goldObject);

  /// Set by the opener: "AddBalls" or "AimAssistGold".
  std::string ItemId;
  engine::Handle<engine::UiText> Title, Name, Desc1, Limit, BtnTxt, PriceTxt;
  engine::Handle<engine::UiImage> Icon;
  engine::Handle<engine::GameObject> starObject, goldObject, star, gold;
  engine::Handle<engine::RectTransform> starPlace, goldPlace;

  /// Copies the counters and shows the item.
  void Start() override;
  void FixedUpdate() override;
  /// 50 coins for the item; with fewer, the shop's coins tab.
  void BuyBtnClick();
  void CloseBtnClick() override;
  void Retitle() override;

  engine::UiText* CoinText() const;

 private:
  void ShowItem();
  void ShowLimit();
};
