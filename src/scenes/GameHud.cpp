/*
 * Builds the HUD that level and endless play share, and the dialog layer above it. Build creates
 * the layer with its BackDeviceGame component first, because the buttons, counters and pause
 * panels all hang on it or report to it. Wire comes second, once the scene's controller exists,
 * and connects the pause button, the end panels and the controller. Callbacks that may run later
 * hold Handles and check them, so a press or back key after an object is gone does nothing.
 */
#include "scenes/GameHud.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/BackDeviceGame.h"
#include "play/ControlContinue.h"
#include "play/ControlEndgame.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "scenes/EndPanelArt.h"
#include "scenes/LevelArt.h"
#include "scenes/PanelParts.h"
#include "scenes/PausePanels.h"
#include "scenes/PlayField.h"
#include "scenes/templates/PlaySprites.h"
#include "screens/BackToMenu.h"
#include "screens/BackToRetry.h"
#include "screens/HowtoPlay.h"
#include "screens/SettingPause.h"
#include "screens/UIBuyItem.h"
#include "screens/UIMission.h"
#include "screens/UIShop.h"

using namespace engine;
using F = PlayField;
using P = PanelParts;

namespace {

constexpr Color kButtonFace = Color::Hex(0x3A4690);
constexpr Color kCaption = Color::Hex(0xAFC3F0);
constexpr float kButton = 120;  // the side of a square HUD button: a thumb's width
/// Above the result panels (10) and below the ads.
constexpr int kDialogLayerOrder = 20;

// Makes an empty white text centred on its parent; the controller fills it and some callers
// recolour it. The alignment matters where the text is shorter than its field.
UiText* Label(const std::string& name, Transform* parent, Vector2 at, Vector2 size, float fontSize,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
  UiText* text =
      F::AddUiText(F::UiObject(name, parent, {0.5f, 0.5f}, at, size)->gameObject(), "", fontSize, Color::white());
  text->alignment = alignment;
  return text;
}

// A square HUD button along the top, its left edge x from the left (x > 0) or its right edge -x
// from the right edge (x < 0).
Button* TopButton(const std::string& name, Transform* canvas, float x, const Sprite& face, Color tint) {
  // The sign of x picks the side: 30 puts the left edge 30 from the left, -30 puts the right edge
  // 30 from the right. Zero counts as the right side.
  RectTransform* rect =
      F::UiObject(name, canvas, {x > 0 ? 0.f : 1.f, 1}, {x, GameHud::kTopRowTop}, {kButton, kButton});
  F::AddUiImage(rect->gameObject(), face, tint, true);
  return rect->gameObject().AddComponent<Button>();
}

// The coins over the stars in one pill; pressing it opens the shop.
void BuildCounters(Transform* canvas, BackDeviceGame& hud) {
  // Starts 10 to the right of the pause button, which spans 30 to 150, and ends at 410.
  // EndlessScene computes the width of its score from that edge.
  RectTransform* rect = F::UiObject("GroupCounters", canvas, {0, 1}, {160, GameHud::kTopRowTop}, {250, kButton});
  F::AddUiImage(rect->gameObject(), {}, P::kPill, true)->cornerRadius = 34;
  P::OnClick(rect->gameObject().AddComponent<Button>(), &hud, [](BackDeviceGame& h) { h.ShopBtnClick(); });
  // Returns the row's object as well as its text, because the shop, mission and item dialogs are
  // handed the rows themselves. Two rows of 56 centred at 28 and -28 meet in the middle and fill
  // 112 of the pill's 120.
  auto row = [&](const std::string& name, float y, const Sprite& icon, const std::string& label) {
    RectTransform* line = F::UiObject(name, &rect->transform(), {0.5f, 0.5f}, {0, y}, {240, 56});
    P::Picture("Icon", &line->transform(), {-90, 0}, {48, 48}, icon);
    UiText* text = Label(label, &line->transform(), {30, 2}, {160, 52}, 42, TextAnchor::MiddleLeft);
    return std::pair<GameObject*, UiText*>{&line->gameObject(), text};
  };
  const auto [gold, goldTxt] = row("GoldObject", 28, EndPanelArt::Coin(), "GoldTxt");
  const auto [star, starTxt] = row("StarObject", -28, LevelArt::Star(true), "StarTxt");
  hud.GoldObject = gold;
  hud.GoldTxt = goldTxt;
  hud.StarObject = star;
  hud.StarTxt = starTxt;
}

// An item button: its picture with the count or the time left in a pill across its foot.
Button* BuildItem(const std::string& name, Transform* canvas, float x, Handle<UiImage>& picture, Handle<UiText>& label,
                  const std::string& prefix) {
  // The picture and label parameters are outputs: they are the HUD controller's own fields, filled
  // here. The picture has no sprite yet, and the label no text. The prefix keeps the names of the
  // two items' children apart.
  Button* button = TopButton(name, canvas, x, GameHud::ButtonFace(), kButtonFace);
  picture = P::Picture(prefix + "Img", &button->transform(), {0, 12}, {92, 92}, {});
  RectTransform* pill = F::UiObject(prefix + "Pill", &button->transform(), {0.5f, 0}, {0, 14}, {112, 40});
  F::AddUiImage(pill->gameObject(), {}, P::kPill)->cornerRadius = 20;
  label = Label(prefix + "Txt", &pill->transform(), {0, 1}, {104, 36}, 30);
  return button;
}

// The mission button with its red point, and the goal line under the star bar.
void BuildMission(Transform* canvas, BackDeviceGame& hud, GameHud::Parts& parts) {
  Button* mission = TopButton("BtnMission", canvas, -30, PlaySprites::Load("rewardBtn_d"), Color::white());
  P::OnClick(mission, &hud, [](BackDeviceGame& h) { h.MissionBtnClick(); });
  RectTransform* red = F::UiObject("RedPoint", &mission->transform(), {1, 1}, {6, 6}, {40, 40});
  F::AddUiImage(red->gameObject(), LevelArt::Disc(), P::kRed)->preserveAspect = true;
  // Hidden at first. The object is kept both in the parts and in the HUD controller.
  red->gameObject().SetActive(false);
  parts.missionButton = &mission->gameObject();
  parts.redPoint = &red->gameObject();
  hud.RedPoint = parts.redPoint;

  constexpr float height = GameHud::kGoalLineTop - GameHud::kBandBottom;
  RectTransform* goal = F::UiObject("GoalLine", canvas, {0.5f, 1}, {0, GameHud::kGoalLineTop}, {820, height});
  // The name is right-aligned and ends at -220 + 280 = 60; the progress is left-aligned and starts
  // at 145 - 75 = 70. The two therefore read as one line with a gap of 10, however long each text
  // is.
  hud.MissionNameTxt =
      Label("MissionNameTxt", &goal->transform(), {-220, 0}, {560, height}, 28, TextAnchor::MiddleRight);
  hud.MissionNameTxt->color = kCaption;
  hud.MissionProcTxt =
      Label("MissionProcTxt", &goal->transform(), {145, 0}, {150, height}, 28, TextAnchor::MiddleLeft);
  hud.MissionProcTxt->color = Color::Hex(0xFFE97A);
}

// The sound drawer's button sits in the bottom right corner beside the boosters, between turns only.
void BuildDrawerButton(Transform* betweenTurns, GameObject* drawer) {
  // Without a group for the time between turns there is no place for the button, and the drawer
  // then has no opener here.
  if (!betweenTurns) return;
  RectTransform* rect = F::UiObject("BtnSoundDrawer", betweenTurns, {1, 0}, {-30, 40}, {kButton, kButton});
  F::AddUiImage(rect->gameObject(), PlaySprites::Load("hud_settings"), Color::white(), true);
  // The button and the drawer live on different canvases, so the listener holds a Handle and
  // checks it before opening the drawer.
  rect->gameObject().AddComponent<Button>()->onClick.AddListener([root = Handle<GameObject>(drawer)] {
    if (root) root->SetActive(true);
  });
}

// The dialog layer: a canvas of its own above the result panels, holding the HUD controller.
BackDeviceGame* BuildDialogLayer() {
  // The controller sits on the canvas object itself, so its transform is the parent of the pause
  // panels and its object the host of the dialogs opened later.
  GameObject* layer = GameObject::Create("GameHud");
  layer->AddComponent<Canvas>()->sortingOrder = kDialogLayerOrder;
  auto* rect = layer->AddComponent<RectTransform>();
  rect->Stretch();
  return layer->AddComponent<BackDeviceGame>();
}

// The back key on a panel does what the panel's own close does; nothing once the panel is gone.
template <class T>
std::function<void()> BackTo(T* panel, void (T::*close)()) {
  // Keeps a Handle and a pointer to the member function, so the same code serves panels of
  // different types. For the pause panel the result calls ButContinue, so the back key resumes the
  // game.
  return [p = Handle<T>(panel), close] {
    if (p) (p.get()->*close)();
  };
}

// A template because the two controllers are separate types that need the same wiring; C has to
// offer ButtonPause. A null panel is skipped and leaves its field as it was.
template <class C>
void WireController(const GameHud::Parts& parts, C& controller, GameObject* panelEndgame, GameObject* panelContinue) {
  P::OnClick(parts.pauseButton, &controller, [](C& c) { c.ButtonPause(); });
  BackDeviceGame& hud = *parts.hud;
  if (panelEndgame) hud.controlEndgame = panelEndgame->GetComponent<ControlEndgame>();
  if (panelContinue) hud.controlContinue = panelContinue->GetComponent<ControlContinue>();
}

}  // namespace

Sprite GameHud::ButtonFace() { return LevelArt::Button(); }

GameHud::Parts GameHud::Build(Transform* canvas, Transform* betweenTurns, bool levelMode) {
  // Starts with empty pointers, so in endless mode missionButton and redPoint stay null. Check
  // them before use.
  Parts parts{};
  BackDeviceGame* hud = BuildDialogLayer();
  parts.hud = hud;
  const PausePanels::Panels panels = PausePanels::Build(&hud->transform());
  hud->panelPause = &panels.pause->gameObject();
  // Pairs each panel's key with the action for the back key. The two confirmation panels map to
  // their "no" buttons, so going back does not confirm leaving or restarting. A new panel needs an
  // entry here as well.
  hud->panelBack = {{BackDeviceGame::kPause, BackTo(panels.pause, &SettingPause::ButContinue)},
                    {BackDeviceGame::kRetryConfirm, BackTo(panels.retry, &BackToRetry::ButNo)},
                    {BackDeviceGame::kMenuConfirm, BackTo(panels.menu, &BackToMenu::ButtonNo)},
                    {BackDeviceGame::kHowtoPlay, BackTo(panels.howToPlay, &HowtoPlay::ButClose)}};
  // The function is stored in the very object it refers to, so it captures a Handle and not an
  // owner. The star and gold rows are read when the dialog opens, which lets these functions be
  // set before BuildCounters has created the rows.
  hud->openMissions = [h = Handle<BackDeviceGame>(hud)](int tab) {
    if (h) UIMission::Open(&h->gameObject(), tab, h->StarObject.get(), h->GoldObject.get());
  };
  hud->openShop = [h = Handle<BackDeviceGame>(hud)](bool coinsTab) {
    if (h)
      UIShop::Open(&h->gameObject(), coinsTab ? UIShop::kTabCoins : UIShop::kTabBalls, h->StarObject, h->GoldObject);
  };
  hud->openItem = [h = Handle<BackDeviceGame>(hud)](bool sights) {
    if (h)
      UIBuyItem::Open(&h->gameObject(), sights ? UIBuyItem::kAimAssist : UIBuyItem::kAddBalls, h->StarObject,
                      h->GoldObject);
  };

  parts.pauseButton = TopButton("BtnPause", canvas, 30, PlaySprites::Load("hud_pause"), Color::white());
  BuildCounters(canvas, *hud);
  // From the right edge: the mission button (level mode), the sight, the extra-balls bonus.
  const float aimX = levelMode ? -160 : -30;
  Button* aim = BuildItem("BtnAimAssist", canvas, aimX, hud->AimAssistImg, hud->AimAssistTxt, "AimAssist");
  P::OnClick(aim, hud, [](BackDeviceGame& h) { h.AimAssistBtnClick(); });
  if (levelMode) {
    Button* balls = BuildItem("BtnAddBalls", canvas, aimX - 130, hud->AddBallsImg, hud->AddBallsTxt, "AddBalls");
    P::OnClick(balls, hud, [](BackDeviceGame& h) { h.AddBallsBtnClick(); });
    BuildMission(canvas, *hud, parts);
  }
  BuildDrawerButton(betweenTurns, panels.soundDrawer);
  return parts;
}

// Call after Build, with the parts it returned. This overload sets gameControll and the other sets
// gameEndless, so the field that is set tells the HUD which mode it serves.
void GameHud::Wire(const Parts& parts, GameControll& controller, GameObject* panelEndgame, GameObject* panelContinue) {
  WireController(parts, controller, panelEndgame, panelContinue);
  parts.hud->gameControll = &controller;
}

void GameHud::Wire(const Parts& parts, GameEndless& controller, GameObject* panelEndgame, GameObject* panelContinue) {
  WireController(parts, controller, panelEndgame, panelContinue);
  parts.hud->gameEndless = &controller;
}
