#pragma once
// The item dialog ("Prefab/buyitem"): sells 50 sights ("AimAssistGold") or 30 minutes of extra
// balls in every level ("AddBalls") for 50 coins, with the VIP player's own picture and text.
// Made inside the screen that opens it (the HUD's sight and extra-balls buttons, the menu) with
// that screen's counters, copied above itself; too few coins open the shop's coins tab inside it.
#include <string>

#include "engine/core/Handle.h"
#include "feedback/ClosableDialog.h"
#include "screens/LanguageScreen.h"

namespace engine {
class GameObject;
class RectTransform;
class UiImage;
class UiText;
}  // namespace engine

class UIBuyItem : public ClosableDialog, public LanguageScreen {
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
  /// The coin copy's label, which coin changes animate (with the coin flight on it).
  engine::Handle<engine::UiText> goldText;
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
  /// The opener's counters copied into their places, showing the player's numbers.
  void CopyCounters();
  void ShowItem();
  void ShowLimit();

  long long refreshedBlock_ = -1;  // the last 30-frame block whose time left was shown
};
