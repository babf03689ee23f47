/*
 * Builds the missions dialog and wires its parts into a UIMission component. One box holds two tab
 * buttons and two pages that fill the same area, the first shown and the second hidden at the
 * start; a tab's click passes its index, 1 or 2, to the dialog. Each page has a claim-all button
 * with a count and a list run by a CellPager. The cells are not made here: the dialog receives one
 * factory per list, and both factories use the same cell layout with a different component class.
 */
#include "scenes/templates/MissionTemplate.h"

#include <string>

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
#include "screens/AwardCell.h"
#include "screens/CellAchievement.h"
#include "screens/CellMission.h"
#include "screens/CellPager.h"
#include "screens/UIMission.h"

using namespace engine;
using F = PlayField;
using P = PanelParts;
using D = DialogParts;

namespace {

constexpr Vector2 kBoxSize{960, 1500};
constexpr float kBoxY = -110;
/// The tabs' row: its top edge below the box's top and its height.
constexpr float kTabsTop = -160;
constexpr Vector2 kTabSize{416, 120};
/// A tab page fills the box under the tabs.
constexpr float kViewTop = 300;
constexpr Vector2 kCellSize{900, 204};
constexpr float kCellPitch = 220;
// Four cells at a pitch of 220 make a list 880 high, with 16 units between cells. The box leaves
// 1200 units for a page under its top 300; the list starts 160 down and ends at 1040, so 160
// remain for the page buttons and a fifth cell would not fit.
constexpr int kCellsPerPage = 4;
constexpr float kListTop = -160;
constexpr Color kBar = Color::Hex(0x2FD37A);

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
  return F::UiObject(name, parent, anchor, at, size);
}

// The position is the middle of the label's box even though the text is left-aligned, so the text
// starts at x minus half the width. A cell's title at -150 with width 540 starts at -420; changing
// a width alone also moves the start of the text.
UiText* LeftLabel(const std::string& name, Transform* parent, Vector2 at, Vector2 size, float fontSize, Color color) {
  UiText* text = P::Label(name, parent, at, size, fontSize, color);
  text->alignment = TextAnchor::MiddleLeft;
  return text;
}

// ---- Cells ----

// What both cell kinds hold, in the same places: texts on the left over the progress bar, the
// coins and the claim button on the right.
template <class Cell>
Cell* BuildCell(const std::string& name, Transform* list) {
  // Works for a class that has the members assigned below and a BtnClick method. Each cell is made
  // at the top edge of the list, so cells lie on one another until something spreads them by the
  // pitch.
  RectTransform* rect = Rect(name, list, {0.5f, 1}, {0, 0}, kCellSize);
  F::AddUiImage(rect->gameObject(), {}, D::kCell)->cornerRadius = 36;
  // A new cell is hidden before its component is added, and nothing here shows it again; whoever
  // fills the cell must switch it on.
  rect->gameObject().SetActive(false);
  auto* cell = rect->gameObject().AddComponent<Cell>();
  Transform* t = &rect->transform();
  // Boxes tall enough for the CJK faces' taller lines, so those texts keep their size.
  cell->Title = LeftLabel("Title", t, {-150, 56}, {540, 68}, 44, Color::white());
  cell->Desc = LeftLabel("Desc", t, {-150, 4}, {540, 50}, 32, D::kCaption);
  // The bar's track starts at the cell's left margin and is as long as a full bar.
  const Vector2 trackSize{AwardCell::kBarStart + AwardCell::kBarGrowth, AwardCell::kBarHeight};
  // Adding half the width turns the left edge, -420, into the centre that the position asks for.
  // The track therefore lines up with the title and description above it, whatever the bar's
  // length.
  RectTransform* track = Rect("Track", t, {0.5f, 0.5f}, {-420 + trackSize.x / 2, -56}, trackSize);
  F::AddUiImage(track->gameObject(), {}, D::kTrack)->cornerRadius = AwardCell::kBarHeight / 2;
  // Anchored at the track's left middle, so that a change of width extends the bar to the right.
  // It starts at kBarStart, and growing by kBarGrowth fills the track exactly.
  RectTransform* bar = Rect("Jindu", &track->transform(), {0, 0.5f}, {0, 0}, {AwardCell::kBarStart, trackSize.y});
  F::AddUiImage(bar->gameObject(), {}, kBar)->cornerRadius = AwardCell::kBarHeight / 2;
  cell->jinduImg = bar;
  cell->JinduTxt = LeftLabel("JinduTxt", t, {62, -56}, {170, 46}, 34, Color::white());
  cell->GoldImg = P::Picture("GoldImg", t, {232, 50}, {60, 60}, EndPanelArt::Coin());
  cell->Award = LeftLabel("Award", t, {330, 50}, {130, 52}, 40, D::kGold);
  RectTransform* button = Rect("Btn", t, {0.5f, 0.5f}, {300, -42}, {232, 100});
  // The face is plain white with no picture, and the cell keeps both image and caption, so the
  // look of each claim state is left to the cell.
  cell->BtnImg = F::AddUiImage(button->gameObject(), {}, Color::white(), true);
  cell->BtnTxt = P::Label("BtnTxt", &button->transform(), {0, 3}, {204, 66}, 40, Color::white());
  D::OnClick(button->gameObject().AddComponent<Button>(), cell, [](Cell& c) { c.BtnClick(); });
  return cell;
}

// ---- Pages ----

// The list with its page buttons and label below it.
CellPager* BuildList(const std::string& name, Transform* view) {
  RectTransform* list = Rect(name, view, {0.5f, 1}, {0, kListTop}, {kCellSize.x, kCellPitch * kCellsPerPage});
  auto* pager = list->gameObject().AddComponent<CellPager>();
  pager->perPage = kCellsPerPage;
  pager->pitch = kCellPitch;
  auto arrow = [&](const std::string& arrowName, float x, const char* picture) {
    // Anchored to the list's bottom edge, so the arrows and the page label follow if the number of
    // cells per page changes the list's height. At x -230 and 230 the arrows leave 50 units free
    // on either side of the label.
    RectTransform* rect = Rect(arrowName, &list->transform(), {0.5f, 0}, {x, -150}, {120, 120});
    F::AddUiImage(rect->gameObject(), PlaySprites::Load(picture), Color::white(), true)->preserveAspect = true;
    return rect->gameObject().AddComponent<Button>();
  };
  Button* previous = arrow("BtnPrevious", -230, "hud_arrow_left");
  Button* next = arrow("BtnNext", 230, "hud_arrow_right");
  D::OnClick(previous, pager, [](CellPager& p) { p.Previous(); });
  D::OnClick(next, pager, [](CellPager& p) { p.Next(); });
  pager->previous = &previous->gameObject();
  pager->next = &next->gameObject();
  RectTransform* label = Rect("PageTxt", &list->transform(), {0.5f, 0}, {0, -150}, {240, 100});
  pager->label = F::AddUiText(label->gameObject(), "", 48, Color::white());
  return pager;
}

// "Claim all" with the count of awards waiting beside it.
template <class Call>
void BuildClaimAll(Transform* view, UIMission& dialog, Handle<UiText>& count, Handle<UiText>& caption, Call call) {
  // The two handles are the caller's own fields, filled by reference, which lets one function
  // serve both tabs.
  RectTransform* countRect = Rect("CompleteNum", view, {0.5f, 1}, {-250, -24}, {340, 110});
  count = F::AddUiText(countRect->gameObject(), "", 60, D::kGold);
  const D::Labelled claim = D::ColourButton("ClaimAll", view, {200, -24}, {400, 110}, P::kOrange, 48, {0.5f, 1});
  caption = claim.caption;
  D::OnClick(claim.button, &dialog, call);
}

// Insets the page by 300 at the top and by nothing elsewhere. Both pages get this same area, so
// two active pages would be drawn over each other.
RectTransform* BuildView(const std::string& name, Transform* box) {
  RectTransform* view = Rect(name, box, {0.5f, 0.5f}, {0, 0}, {0, 0});
  view->Stretch(0, 0, 0, kViewTop);
  return view;
}

void BuildMissionTab(Transform* box, UIMission& dialog) {
  RectTransform* view = BuildView("Tab1View", box);
  dialog.tab1View = &view->gameObject();
  BuildClaimAll(&view->transform(), dialog, dialog.completeNum, dialog.mClaimAll,
                [](UIMission& d) { d.MissionClaimAllBtnClick(); });
  CellPager* list = BuildList("MissionList", &view->transform());
  dialog.MissionList = &list->gameObject();
  dialog.missionPager = list;
  dialog.Mission = [](Transform* parent) { return BuildCell<CellMission>("CellMission", parent); };

  // The notice starts at the same height as the list and is as tall as its four cells, so it takes
  // the list's place instead of sitting beside it. It starts hidden, and the dialog holds both
  // objects to switch between them.
  RectTransform* notice = Rect("AllCmpMission", &view->transform(), {0.5f, 1}, {0, kListTop}, {860, 880});
  P::Picture("Star", &notice->transform(), {0, 170}, {300, 300}, LevelArt::Star(true));
  dialog.NoMissionTxt = P::Label("NoMissionTxt", &notice->transform(), {0, -150}, {780, 260}, 54, Color::white());
  dialog.NoMissionTxt->wrap = true;
  notice->gameObject().SetActive(false);
  dialog.AllCmpMission = &notice->gameObject();
}

void BuildAchieveTab(Transform* box, UIMission& dialog) {
  RectTransform* view = BuildView("Tab2View", box);
  dialog.tab2View = &view->gameObject();
  BuildClaimAll(&view->transform(), dialog, dialog.aCompleteNum, dialog.aClaimAll,
                [](UIMission& d) { d.AchieveClaimAllBtnClick(); });
  dialog.achievePager = BuildList("AchieveList", &view->transform());
  dialog.Achieve = [](Transform* parent) { return BuildCell<CellAchievement>("CellAchievement", parent); };
  // Matches the starting look of the tabs, where the first has the highlighted picture.
  view->gameObject().SetActive(false);
}

void BuildTabs(Transform* box, UIMission& dialog) {
  auto tab = [&](const std::string& name, float x, int index, Handle<UiImage>& image, Handle<UiText>& caption) {
    RectTransform* rect = Rect(name, box, {0.5f, 1}, {x, kTabsTop}, kTabSize);
    const Sprite face = PlaySprites::Load(index == 1 ? "tab-hover" : "tab");
    image = F::AddUiImage(rect->gameObject(), face, Color::white(), true);
    caption = P::Label("Txt" + name, &rect->transform(), {0, 4}, {kTabSize.x - 50, 80}, 50, Color::white());
    // The index is captured by value because the click runs long after this helper and its
    // arguments are gone.
    D::OnClick(rect->gameObject().AddComponent<Button>(), &dialog, [index](UIMission& d) { d.TabBtnClick(index); });
  };
  // Tabs 416 wide centred at -222 and 222 leave a gap of 28 in the middle of the box.
  tab("Tab1", -222, 1, dialog.tab1Img, dialog.tab1Txt);
  tab("Tab2", 222, 2, dialog.tab2Img, dialog.tab2Txt);
}

// The component is added before the parts, since the tab builders write into its fields and bind
// their clicks to it.
GameObject* BuildMission(Transform* parent) {
  GameObject* root = D::Root("UIMission", parent);
  auto* dialog = root->AddComponent<UIMission>();
  Transform* box = P::Box(&root->transform(), {0, kBoxY}, kBoxSize);
  dialog->titleTxt = D::Title(box, 40);
  // The close makes its own click, also when the back key closes the dialog.
  P::OnClick(P::CloseButton(box), dialog, [](UIMission& d) { d.CloseBtnClick(); });
  BuildTabs(box, *dialog);
  BuildMissionTab(box, *dialog);
  BuildAchieveTab(box, *dialog);
  return root;
}

}  // namespace

void MissionTemplate::Register() { Resources::RegisterTemplate(UIMission::kPrefab, &BuildMission); }
