#pragma once
// The shop ("Prefab/shop"): a coins tab with the free coins of a rewarded ad and a ball-skins tab
// with one CellShopBall per skin of the ball table, a page of them at a time. Made inside the screen that
// opens it (the HUD, the menu, the item dialog) with that screen's star and coin counters, which
// it shows copied above itself; it lives until it is closed.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "feedback/ClosableDialog.h"
#include "screens/LanguageScreen.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

class CellShopBall;

class UIShop : public ClosableDialog, public LanguageScreen {
 public:
  static constexpr const char* kPrefab = "Prefab/shop";
  static constexpr int kTabCoins = 0;
  static constexpr int kTabBalls = 1;

  /// Opens the shop on tab inside parent with the opener's counters (either may be empty);
  /// nullptr when this build has no shop. It starts on the next frame.
  static UIShop* Open(engine::GameObject* parent, int tab, engine::Handle<engine::GameObject> starObject,
                      engine::Handle<engine::GameObject> goldObject);

  engine::Handle<engine::UiText> Title, TabTxt1, TabTxt2, Cost1;
  /// The tab to open, set by the opener: 0 coins, 1 ball skins.
  int tabid = kTabCoins;
  /// Tab images and pages, in tab order.
  std::vector<engine::Handle<engine::UiImage>> tabList;
  std::vector<engine::Handle<engine::GameObject>> viewList;
  /// The template of a skin cell; the cells are made under ballList at the places of a page.
  std::string Ball = "Prefab/cellShopBall";
  engine::Handle<engine::GameObject> ballList;
  std::vector<engine::Vector2> ballPlaces;
  /// Paging of the skins: the page shown (from 0), its label and its buttons.
  int page = 0;
  engine::Handle<engine::UiText> pageTxt;
  engine::Handle<engine::GameObject> butPrevious, butNext;
  /// Images of the coin tab's entries, the first being the free-coins entry (where coins fly from).
  std::vector<engine::Handle<engine::UiImage>> shopGoldList;
  engine::Handle<engine::UiText> shopGoldCaption, shopGoldAmount;
  /// The opener's counters, their copies and the places the copies go.
  engine::Handle<engine::GameObject> starObject, goldObject, star, gold;
  /// The coin copy's label, which coin changes animate (with the coin flight on it).
  engine::Handle<engine::UiText> goldText;
  engine::Handle<engine::RectTransform> starPlace, goldPlace;

  /// Initialise, then open tab `tabid`.
  void Start() override;
  /// Copies the counters, sets the captions and makes one cell per skin.
  void Init();
  void TabBtnClick(int index);
  /// 1: the free-coins rewarded ad.
  void BuyBtnClick(int idx);
  /// Redraws every skin cell (after a purchase or a change of skin).
  void RefreshBall();
  void NextPage();
  void PreviousPage();
  void CloseBtnClick() override;
  /// The free coins, when the ad has run to its end.
  void HandleUserEarnedRewardShop();
  void Retitle() override;

  /// The copied coin counter's text, which coin changes animate (nullptr without a copy).
  engine::UiText* CoinText() const;

  std::vector<CellShopBall*> Cells() const;
  int PageCount() const;

 private:
  /// The opener's counters copied into their places, showing the player's numbers.
  void CopyCounters();
  void SetCaptions();
  void ShowPage();
  std::vector<engine::Handle<CellShopBall>> cells_;
};
