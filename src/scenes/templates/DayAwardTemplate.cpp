/*
 * Registers a builder for the daily award dialog and lays the dialog out in code. The builder puts
 * a UIDayAward on the root first, then passes it to two helpers that fill the box and store the
 * pictures, amounts, captions and buttons in its fields. Both buttons call back into that same
 * component.
 */
#include "scenes/templates/DayAwardTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/EndPanelArt.h"
#include "scenes/LevelArt.h"
#include "scenes/PanelParts.h"
#include "scenes/PlayField.h"
#include "scenes/templates/DialogParts.h"
#include "scenes/templates/PlaySprites.h"
#include "screens/UIDayAward.h"

using namespace engine;
using F = PlayField;
using P = PanelParts;
using D = DialogParts;

namespace {

constexpr Vector2 kBoxSize{900, 860};
// Two of these at x -205 and 205 each span 20 to 390 from the centre, which leaves 40 between them
// and 60 to either edge of the 900 wide box.
constexpr Vector2 kButtonSize{370, 150};
// Centre of the glow: the pictures sit 30 above it at y 130, the amounts 140 below it at -40.
constexpr float kItemsY = 100;
constexpr float kButtonsY = -280;

// The coins and the extra-balls item side by side in a golden glow, each with its amount.
void BuildItems(Transform* box, UIDayAward& dialog) {
  P::Picture("Rays", box, {0, kItemsY}, {760, 560}, EndPanelArt::Rays(), Color{1, 1, 1, 0.75f});
  dialog.GoldImage = P::Picture("GoldImage", box, {-190, kItemsY + 30}, {210, 210}, EndPanelArt::Coin());
  dialog.GoldNum = P::Label("GoldNum", box, {-190, kItemsY - 140}, {320, 86}, 64, D::kGold);
  dialog.ItemImg = P::Picture("ItemImg", box, {190, kItemsY + 30}, {230, 230}, {});
  dialog.ItemNum = P::Label("ItemNum", box, {190, kItemsY - 140}, {320, 86}, 64, Color::white());
}

// The plain award on the left; the ad's doubled award on the right, with a play sign and an x2.
void BuildButtons(Transform* box, UIDayAward& dialog) {
  const D::Labelled plain =
      D::ColourButton("BtnAward", box, {-205, kButtonsY}, kButtonSize, PlayField::kButtonGreen, 54);
  dialog.Award = plain.caption;
  dialog.awardButton = plain.button;
  D::OnClick(plain.button, &dialog, [](UIDayAward& d) { d.AwardBtnClick(); });

  const D::Labelled ad = D::ColourButton("BtnAdAward", box, {205, kButtonsY}, kButtonSize, P::kOrange, 54);
  Transform* face = &ad.button->transform();
  // ColourButton gives the caption a centred box 330 wide, which would overlap the play sign. This
  // narrower box spans -85 to 165, just clear of the sign's right edge at -86.
  ad.caption->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {40, 3}, {250, 110});
  P::Picture("Play", face, {-128, 2}, {84, 84}, PlaySprites::Load("hud_play"));
  // Anchored to the top right corner with positive offsets, so the badge hangs over the button's
  // edge.
  RectTransform* badge = F::UiObject("Double", face, {1, 1}, {26, 36}, {96, 96});
  F::AddUiImage(badge->gameObject(), LevelArt::Disc(), P::kRed)->preserveAspect = true;
  P::Label("DoubleTxt", &badge->transform(), {0, 2}, {80, 60}, 44, Color::white(), "x2");
  dialog.AdAward = ad.caption;
  dialog.adAwardButton = ad.button;
  D::OnClick(ad.button, &dialog, [](UIDayAward& d) { d.AdAwardBtnClick(); });
}

GameObject* BuildDayAward(Transform* parent) {
  GameObject* root = D::Root("UIDayAward", parent);
  auto* dialog = root->AddComponent<UIDayAward>();
  Transform* box = P::Box(&root->transform(), {0, -10}, kBoxSize);
  // No close button: the title may take the box's whole width.
  dialog->Title = D::Title(box, 50, kBoxSize.x - 100);
  BuildItems(box, *dialog);
  BuildButtons(box, *dialog);
  return root;
}

}  // namespace

void DayAwardTemplate::Register() { Resources::RegisterTemplate(UIDayAward::kPrefab, &BuildDayAward); }
