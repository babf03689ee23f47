/*
 * Builds the shop dialog and, as a separate template, the cell that shows one skin. BuildShop
 * makes the root with its UIShop, then the counters, the box, the tabs and the two pages, and the
 * helpers write what they create into the UIShop fields. BuildCell fills a CellShopBall in the
 * same way. No cells are made with the shop: the balls page supplies an empty list and the four
 * places for them. The layout constants depend on one another, so changing one size means checking
 * the others.
 */
#include "scenes/templates/ShopTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/DialogArt.h"
#include "scenes/EndPanelArt.h"
#include "scenes/PanelParts.h"
#include "scenes/PlayField.h"
#include "scenes/templates/DialogParts.h"
#include "scenes/templates/PlaySprites.h"
#include "screens/AdOfferButton.h"
#include "screens/CellShopBall.h"
#include "screens/UIShop.h"
#include "services/admob.h"

using namespace engine;
using F = PlayField;
using P = PanelParts;
using D = DialogParts;

namespace {

// Under the counters' pills (their foot is 376 under the screen's top) down to the screen's foot.
constexpr Vector2 kBoxAt{0, -175};
// Centred on kBoxAt, the box spans 570 down to -920, which is -175 plus and minus 745.
constexpr Vector2 kBoxSize{1010, 1490};
// Within the box a page spans 430.5 down to -734.5: below the tabs, whose foot is 510 - 60 = 450,
// and above the box's foot at -745.
constexpr Vector2 kPageAt{0, -152};
constexpr Vector2 kPageSize{kBoxSize.x - 20, 1165};
// Two cells side by side span x from -483 to 483 with a gap of 14, inside a page 990 wide. In
// height they span 568 to 68 and 52 to -448, so a larger cell needs new places.
constexpr Vector2 kCellSize{476, 500};
// Two skins across and two down make a page: wide enough for every language's captions.
constexpr Vector2 kCellPlaces[] = {{-245, 318}, {245, 318}, {-245, -198}, {245, -198}};
// The paging buttons are 110 high and reach from -463 to -573: under the lower cells, which end at
// -448, and above the page's foot at -582.5.
constexpr float kPagingY = -518;

RectTransform* Centred(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
  return F::UiObject(name, parent, {0.5f, 0.5f}, at, size);
}

// A tab: its picture, an icon and its caption.
void BuildTab(UIShop& shop, Transform* box, int index, float x, const Sprite& icon, Handle<UiText>& caption) {
  Button* tab = D::PictureButton("Tab" + std::to_string(index + 1), box, {x, 510}, {450, 120}, "tab");
  P::Picture("Icon", &tab->transform(), {-150, 2}, {84, 84}, icon);
  caption = P::Label("TabTxt" + std::to_string(index + 1), &tab->transform(), {40, 4}, {300, 90}, 54, Color::white());
  // Appended in call order, not stored by index, so the tabs have to be built in the order of
  // their indexes.
  shop.tabList.emplace_back(tab->gameObject().GetComponent<UiImage>());
  P::OnClick(tab, &shop, [index](UIShop& s) { s.TabBtnClick(index); });
}

// Adds the page to viewList as it is made: coins first and balls second, the same order in which
// BuildShop makes the tabs.
GameObject* Page(UIShop& shop, Transform* box, const std::string& name) {
  RectTransform* page = Centred(name, box, kPageAt, kPageSize);
  shop.viewList.emplace_back(&page->gameObject());
  return &page->gameObject();
}

// The free coins of a rewarded ad: a pile of coins, the amount and the button that shows the ad.
void BuildCoinsPage(UIShop& shop, Transform* box) {
  Transform* page = &Page(shop, box, "ViewCoins")->transform();
  RectTransform* card = Centred("ShopGold1", page, {0, 40}, {720, 860});
  F::AddUiImage(card->gameObject(), {}, D::kCell)->cornerRadius = 48;
  shop.shopGoldList.emplace_back(P::Picture("Pile", &card->transform(), {0, 190}, {340, 340}, DialogArt::CoinPile()));
  shop.shopGoldAmount = P::Label("Amount", &card->transform(), {0, -40}, {600, 130}, 110, D::kGold);
  shop.shopGoldCaption = P::Label("Caption", &card->transform(), {0, -150}, {640, 70}, 48, D::kLightCaption);
  Button* free = D::FlatButton("BtnFree", &card->transform(), {0, -295}, {520, 150}, F::kButtonGreen);
  P::Picture("Video", &free->transform(), {-160, 0}, {84, 84}, DialogArt::Video());
  shop.Cost1 = P::Label("Cost1", &free->transform(), {45, 4}, {320, 110}, 62, Color::white());
  free->gameObject().AddComponent<AdOfferButton>()->adUnitId = admob::shopGoldADUnitId;
  P::OnClick(free, &shop, [](UIShop& s) { s.BuyBtnClick(1); });
}

// The skins, four to a page, and the paging under them.
void BuildBallsPage(UIShop& shop, Transform* box) {
  Transform* page = &Page(shop, box, "ViewBalls")->transform();
  // Same size as the page and centred on it, so kCellPlaces and kPagingY count from the same
  // middle.
  RectTransform* list = Centred("BallList", page, {0, 0}, kPageSize);
  shop.ballList = &list->gameObject();
  shop.ballPlaces.assign(std::begin(kCellPlaces), std::end(kCellPlaces));
  Button* previous = D::FlatButton("ButPrevious", page, {-300, kPagingY}, {200, 110}, F::kButtonBlue);
  P::Picture("Arrow", &previous->transform(), {0, 0}, {80, 80}, PlaySprites::Load("hud_arrow_left"));
  P::OnClick(previous, &shop, [](UIShop& s) { s.PreviousPage(); });
  shop.butPrevious = &previous->gameObject();
  shop.pageTxt = P::Label("TxtPage", page, {0, kPagingY}, {240, 90}, 56, Color::white());
  Button* next = D::FlatButton("ButNext", page, {300, kPagingY}, {200, 110}, F::kButtonGreen);
  P::Picture("Arrow", &next->transform(), {0, 0}, {80, 80}, PlaySprites::Load("hud_arrow_right"));
  P::OnClick(next, &shop, [](UIShop& s) { s.NextPage(); });
  shop.butNext = &next->gameObject();
}

// The former price with a line through it, under the discount badge.
UiText* BuildOriginalVal(Transform* cell) {
  UiText* label = P::Label("OriginalVal", cell, {-160, 150}, {120, 44}, 36, D::kCaption);
  // The line is a child of the label, so it is placed from the label and not from the cell.
  RectTransform* strike = Centred("Strike", &label->transform(), {0, -1}, {100, 5});
  F::AddUiImage(strike->gameObject(), {}, P::kRed);
  return label;
}

}  // namespace

GameObject* ShopTemplate::BuildShop(Transform* parent) {
  GameObject* root = D::Root("Shop", parent);
  auto* shop = root->AddComponent<UIShop>();
  const D::CounterPlaces places = D::Counters(&root->transform());
  shop->starPlace = places.star;
  shop->goldPlace = places.gold;

  Transform* box = P::Box(&root->transform(), kBoxAt, kBoxSize);
  shop->Title = D::Title(box, 50, 620, 72);
  P::OnClick(P::CloseButton(box), shop, [](UIShop& s) { s.CloseBtnClick(); });
  BuildTab(*shop, box, UIShop::kTabCoins, -240, EndPanelArt::Coin(), shop->TabTxt1);
  BuildTab(*shop, box, UIShop::kTabBalls, 240, PlaySprites::Load("ball1"), shop->TabTxt2);
  BuildCoinsPage(*shop, box);
  BuildBallsPage(*shop, box);
  return root;
}

GameObject* ShopTemplate::BuildCell(Transform* parent) {
  RectTransform* rect = Centred("CellShopBall", parent, {0, 0}, kCellSize);
  GameObject* root = &rect->gameObject();
  F::AddUiImage(*root, {}, D::kCell)->cornerRadius = 36;
  auto* cell = root->AddComponent<CellShopBall>();
  Transform* t = &rect->transform();

  // No sprite yet: the template serves any skin, and the image is kept in Pic to be given its
  // picture later.
  cell->Pic = P::Picture("Pic", t, {0, 140}, {200, 200}, {});
  RectTransform* off = Centred("OffIcon", t, {-160, 205}, {130, 60});
  F::AddUiImage(off->gameObject(), {}, P::kRed)->cornerRadius = 30;
  cell->OffTxt = P::Label("OffTxt", &off->transform(), {0, 2}, {124, 52}, 38, Color::white());
  // OffTxt is a child of this object, so the badge and its text can be handled as one.
  cell->OffIcon = &off->gameObject();

  cell->Name = P::Label("Name", t, {0, 5}, {430, 68}, 50, P::kTitle);
  // The caption spans x from -216 to 100 and its value from 107 to 217, which keeps both inside
  // the cell's half width of 238.
  cell->Desc1Name = D::Caption("Desc1Name", t, {-58, -42}, {316, 44}, 32, D::kLightCaption, true);
  cell->Desc1 = D::Caption("Desc1", t, {162, -42}, {110, 44}, 34, Color::white(), false);
  cell->Desc2Name = D::Caption("Desc2Name", t, {-58, -84}, {316, 44}, 32, D::kLightCaption, true);
  cell->Desc2 = D::Caption("Desc2", t, {162, -84}, {110, 44}, 34, Color::white(), false);
  cell->OriginalVal = BuildOriginalVal(t);

  Button* button = D::PictureButton("BtnBuy", t, {0, -180}, {320, 120}, "mission_btn");
  cell->BtnImg = button->gameObject().GetComponent<UiImage>();
  // Kept as an object, apart from BtnTxt, so the coin can be shown or hidden without touching the
  // text.
  cell->GoldIcon =
      &P::Picture("GoldIcon", &button->transform(), {-100, 2}, {64, 64}, EndPanelArt::Coin())->gameObject();
  cell->BtnTxt = P::Label("BtnTxt", &button->transform(), {0, 4}, {220, 90}, 54, Color::white());
  P::OnClick(button, cell, [](CellShopBall& c) { c.BtnClick(); });
  return root;
}
