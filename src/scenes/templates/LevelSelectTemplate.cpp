/*
 * Builds the level select as a tree of UI objects under one stretched root and wires the parts
 * into its UILevelSelect component. Build adds the header, then the grid, and the loading panel
 * last, so that the panel lies over the rest. No cell is made during the build: the grid's content
 * starts empty, and the component receives makeCell, which builds one cell for a given row and
 * column when called. Every cell gets the same loading panel.
 */
#include "scenes/templates/LevelSelectTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "play/SelectLevel.h"
#include "scenes/EndPanelArt.h"
#include "scenes/LevelArt.h"
#include "scenes/LevelSelectArt.h"
#include "scenes/PanelParts.h"
#include "scenes/PlayField.h"
#include "screens/HighlightPulse.h"
#include "screens/LoadingPanel.h"
#include "screens/UILevelSelect.h"

using namespace engine;
using F = PlayField;
using P = PanelParts;
using T = LevelSelectTemplate;

namespace {

constexpr Color kCaption = Color::Hex(0xAFC3F0);
constexpr float kStarsY = -50;

// ---- One cell ----

SelectLevel* BuildCell(Transform* row, int column, GameObject* loading) {
  // Centres the row on its parent's middle. With five columns, for example, the cells stand at
  // -392, -196, 0, 196 and 392. The float divisor keeps the half step that an even number of
  // columns needs.
  const float x = (column - (UILevelSelect::kColumns - 1) / 2.f) * T::kColumnPitch;
  RectTransform* rect = F::UiObject("Cell" + std::to_string(column), row, {0.5f, 0.5f}, {x, 0}, {T::kCell, T::kCell});
  auto* cell = rect->gameObject().AddComponent<SelectLevel>();
  // The glow first, so that it lies behind the cell.
  UiImage* glow =
      P::Picture("Effect", &rect->transform(), {0, 0}, {T::kCell * 1.32f, T::kCell * 1.32f}, LevelSelectArt::Glow());
  // At 1.32 times the cell the glow is about 232 units wide and reaches 28 past each side, more
  // than the 20-unit gap between neighbouring cells.
  glow->gameObject().AddComponent<HighlightPulse>();
  cell->effect = &glow->gameObject();
  RectTransform* bg = F::UiObject("Bg", &rect->transform(), {0.5f, 0.5f}, {0, 0}, {T::kCell, T::kCell});
  cell->bg = F::AddUiImage(bg->gameObject(), LevelSelectArt::CellOpen(), Color::white());
  cell->bgOn = LevelSelectArt::CellOpen();
  cell->bgOff = LevelSelectArt::CellLocked();
  cell->txtLevel = P::Label("TxtLevel", &rect->transform(), {0, 20}, {160, 92}, 70, Color::white());
  cell->imgLock = &P::Picture("ImgLock", &rect->transform(), {0, -46}, {64, 64}, LevelSelectArt::Lock())->gameObject();
  cell->starOn = LevelArt::Star(true);
  cell->starOff = LevelArt::Star(false);
  // The stars stand at x -46, 0 and 46, each 44 wide, and all start unlit. The lock above occupies
  // the same spot as the middle star and neither is hidden here, so the choice between them is
  // left to the cell.
  for (int i = 0; i < 3; ++i)
    cell->stars.emplace_back(P::Picture("Star" + std::to_string(i + 1), &rect->transform(),
                                        {-46.f + 46.f * i, kStarsY}, {44, 44}, cell->starOff));
  auto* button = rect->gameObject().AddComponent<Button>();
  cell->button = button;
  cell->panelLoading = loading;
  P::OnClick(button, cell, [](SelectLevel& c) {
    if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
    c.Level();
  });
  return cell;
}

// ---- The screen ----

void BuildHeader(Transform* root, UILevelSelect& select) {
  // Between the counters and the close button.
  RectTransform* title = F::UiObject("TxtTitle", root, {0.5f, 1}, {50, T::kHeaderTop}, {440, 110});
  select.txtTitle = F::AddUiText(title->gameObject(), "", 76, P::kTitle);
  // The counters in a pill at the top left, as over every dialog.
  RectTransform* pill = F::UiObject("GroupCounters", root, {0, 1}, {40, T::kHeaderTop}, {250, 120});
  F::AddUiImage(pill->gameObject(), {}, P::kPill)->cornerRadius = 34;
  auto row = [&](const std::string& name, float y, const Sprite& icon, const std::string& label) {
    RectTransform* line = F::UiObject(name, &pill->transform(), {0.5f, 0.5f}, {0, y}, {240, 56});
    P::Picture("Icon", &line->transform(), {-90, 0}, {48, 48}, icon);
    UiText* text = P::Label(label, &line->transform(), {30, 2}, {160, 52}, 42, Color::white());
    text->alignment = TextAnchor::MiddleLeft;
    return text;
  };
  // Two rows of 56 units centred at 28 and -28 meet in the middle and fill 112 of the pill's 120
  // units.
  select.txtGoldNumber = row("GoldObject", 28, EndPanelArt::Coin(), "TxtGoldNumber");
  select.txtStarNumber = row("StarObject", -28, LevelArt::Star(true), "TxtStarNumber");
  RectTransform* close = F::UiObject("ButtonClose", root, {1, 1}, {-100, T::kHeaderTop}, {124, 124});
  F::AddUiImage(close->gameObject(), LevelArt::Disc(), P::kRed, true)->preserveAspect = true;
  P::Picture("Cross", &close->transform(), {0, 0}, {76, 76}, EndPanelArt::CloseCross());
  P::OnClick(close->gameObject().AddComponent<Button>(), &select, [](UILevelSelect& s) { s.CloseBtnClick(); });
}

ScrollRect* BuildGrid(Transform* root) {
  // A panel behind the grid, a little larger than its view.
  RectTransform* frame = F::UiObject("Frame", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The anchors span the parent's full height, so the size's y is added to that height instead of
  // being a height itself. For the view below, position -150 and size -420 put the top edge 360
  // under the parent's top and the bottom edge 60 above its bottom. The frame's extra 20 makes it
  // stick out 10 on each side.
  frame->Set({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, (T::kViewTop + T::kViewBottom) / 2},
             {T::kViewWidth + 20, T::kViewTop - T::kViewBottom + 20});
  F::AddUiImage(frame->gameObject(), {}, Color::Hex(0x141A3E, 0.85f))->cornerRadius = 40;
  RectTransform* view = F::UiObject("Grid", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
  view->Set({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, (T::kViewTop + T::kViewBottom) / 2},
            {T::kViewWidth, T::kViewTop - T::kViewBottom});
  // Clips the rows to the view; without it, cells scrolled past the edge would be drawn over the
  // header.
  view->gameObject().AddComponent<RectMask>();
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  RectTransform* content = F::UiObject("Content", &view->transform(), {0.5f, 1}, {0, 0}, {0, 0});
  scroll->SetContent(content);
  return scroll;
}

GameObject* BuildLoading(Transform* root) {
  RectTransform* panel = F::UiObject("PanelLoading", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
  panel->Stretch();
  F::AddUiImage(panel->gameObject(), LevelSelectArt::Backdrop(), Color::white(), true);
  UiText* text = P::Label("TxtLoading", &panel->transform(), {0, 0}, {700, 120}, 72, kCaption);
  // Switched off before LoadingPanel is added, so the component joins an inactive object and has
  // its text before the panel is first shown.
  panel->gameObject().SetActive(false);
  panel->gameObject().AddComponent<LoadingPanel>()->txtLoading = text;
  return &panel->gameObject();
}

}  // namespace

GameObject* LevelSelectTemplate::Build(Transform* parent) {
  RectTransform* root = F::UiObject("LevelSelect", parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->Stretch();
  F::AddUiImage(root->gameObject(), LevelSelectArt::Backdrop(), Color::white(), true);
  auto* select = root->gameObject().AddComponent<UILevelSelect>();
  select->rowPitch = kRowPitch;
  BuildHeader(&root->transform(), *select);
  select->scrollRect = BuildGrid(&root->transform());
  GameObject* loading = BuildLoading(&root->transform());
  // The component keeps this function after Build has returned, so it holds the panel through a
  // Handle and looks it up anew for each cell instead of keeping a raw pointer.
  select->makeCell = [loading = Handle<GameObject>(loading)](Transform* row, int column) {
    return BuildCell(row, column, loading.get());
  };
  return &root->gameObject();
}

void LevelSelectTemplate::Register() {
  Resources::RegisterTemplate(UILevelSelect::prefab, &LevelSelectTemplate::Build);
}
