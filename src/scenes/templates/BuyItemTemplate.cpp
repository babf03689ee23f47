/*
 * Builds the purchase dialog and wires it to a UIBuyItem on its root. That component is added
 * first, because the later steps store parts in its fields and bind the close and buy clicks to
 * it. No wording and no item picture is given here; the layout, the colours and the coin are what
 * this code fixes.
 */
#include "scenes/templates/BuyItemTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/EndPanelArt.h"
#include "scenes/PanelParts.h"
#include "scenes/PlayField.h"
#include "scenes/templates/DialogParts.h"
#include "screens/UIBuyItem.h"

using namespace engine;
using F = PlayField;
using P = PanelParts;
using D = DialogParts;

GameObject* BuyItemTemplate::Build(Transform* parent) {
  GameObject* root = D::Root("BuyItem", parent);
  auto* item = root->AddComponent<UIBuyItem>();
  const D::CounterPlaces places = D::Counters(&root->transform());
  item->starPlace = places.star;
  item->goldPlace = places.gold;

  Transform* box = P::Box(&root->transform(), {0, -60}, {900, 1240});
  item->Title = D::Title(box, 70, 600, 70);
  P::OnClick(P::CloseButton(box), item, [](UIBuyItem& i) { i.CloseBtnClick(); });
  RectTransform* halo = F::UiObject("IconBack", box, {0.5f, 0.5f}, {0, 270}, {320, 320});
  // The radius is half of 320, which turns the square into a circle; the 260 wide icon at the same
  // centre leaves a rim of 30 around it.
  F::AddUiImage(halo->gameObject(), {}, D::kCell)->cornerRadius = 160;
  item->Icon = P::Picture("Icon", box, {0, 270}, {260, 260}, {});
  item->Name = P::Label("Name", box, {0, 70}, {400, 90}, 72, D::kGold);
  item->Desc1 = P::Label("Desc1", box, {0, -95}, {780, 210}, 42, D::kLightCaption);
  item->Desc1->wrap = true;
  item->Limit = P::Label("Limit", box, {0, -245}, {780, 64}, 44, Color::white());

  Button* buy = D::FlatButton("BtnBuy", box, {0, -435}, {620, 160}, F::kButtonGreen);
  // The caption sits left of the centre to make room for the price pill, which spans 75 to 285 of
  // the button's half width of 310.
  item->BtnTxt = P::Label("BtnTxt", &buy->transform(), {-100, 4}, {360, 110}, 64, Color::white());
  RectTransform* price = F::UiObject("Price", &buy->transform(), {0.5f, 0.5f}, {180, 0}, {210, 100});
  F::AddUiImage(price->gameObject(), {}, Color::Hex(0x141A3E, 0.45f))->cornerRadius = 50;
  P::Picture("Coin", &price->transform(), {-58, 0}, {70, 70}, EndPanelArt::Coin());
  item->PriceTxt = P::Label("PriceTxt", &price->transform(), {30, 2}, {110, 80}, 54, D::kGold);
  P::OnClick(buy, item, [](UIBuyItem& i) { i.BuyBtnClick(); });
  return root;
}
