/*
 * Builds the menu's object tree in code and wires it to its controller, MainScript. Build makes
 * the canvas root and the controller first, because the builders need both: they hang objects
 * under the canvas, store the parts the controller works with in its fields and bind clicks to its
 * methods. Captions and counters are created empty here; only the level notice gets its text on
 * the spot. The exit dialog stands apart on a canvas of its own, with OutGame as its controller,
 * and BackDeviceStart is given that controller.
 */
#include "scenes/MenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/LevelNotice.h"
#include "scenes/ConfirmPanel.h"
#include "scenes/EndPanelArt.h"
#include "scenes/GameHud.h"
#include "scenes/LevelArt.h"
#include "scenes/LogoArt.h"
#include "scenes/MenuArt.h"
#include "scenes/PanelParts.h"
#include "scenes/PlayField.h"
#include "scenes/templates/PlaySprites.h"
#include "screens/BackDeviceStart.h"
#include "screens/MainScript.h"
#include "screens/OutGame.h"

using namespace engine;
using F = PlayField;
using P = PanelParts;

namespace {

constexpr Color kButtonFace = Color::Hex(0x3A4690);
constexpr Color kCaption = Color::Hex(0xDDE8FF);
constexpr Color kSubline = Color::Hex(0xE8FFF1);
constexpr float kTop = -60;     // the top row's top edge: clear of a phone's status bar
constexpr float kButton = 130;  // the side of a square button
/// Above the menu and the dialogs it opens.
constexpr int kExitLayerOrder = 30;

// Adds a choice of alignment to P::Label. No text is passed on, so the label starts empty and is
// written through the returned pointer.
UiText* Label(const std::string& name, Transform* parent, Vector2 at, Vector2 size, float fontSize, Color color,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
  UiText* text = P::Label(name, parent, at, size, fontSize, color);
  text->alignment = alignment;
  return text;
}

template <class Call>
Button* MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                   const Sprite& face, Color tint, MainScript* menu, Call call) {
  // The anchor is a point of the parent, {0, 1} being its top left and {1, 1} its top right, and
  // `at` is the offset from it. That keeps the top row at the screen's edges whatever the canvas
  // width.
  RectTransform* rect = F::UiObject(name, parent, anchor, at, size);
  F::AddUiImage(rect->gameObject(), face, tint, true);
  auto* button = rect->gameObject().AddComponent<Button>();
  // P::OnClick holds the menu by handle, so a click that comes after the controller is gone does
  // nothing.
  P::OnClick(button, menu, call);
  return button;
}

// ---- Top row ----

// The coins over the stars in one pill, which opens the shop. Each counter's number is its child
// "Text", where the dialogs' copies of it are animated.
void BuildCounters(Transform* canvas, MainScript* menu) {
  // With no sprite the face is a plain tinted rectangle, which is why the corners are rounded
  // through cornerRadius below.
  Button* pill = MakeButton("GroupCounters", canvas, {0, 1}, {36, kTop}, {290, kButton}, {}, P::kPill, menu,
                            [](MainScript& m) { m.ShopBtnClick(); });
  pill->gameObject().GetComponent<UiImage>()->cornerRadius = 36;
  auto row = [&](const std::string& name, float y, const Sprite& icon) {
    RectTransform* line = F::UiObject(name, &pill->transform(), {0.5f, 0.5f}, {0, y}, {270, 58});
    P::Picture("Icon", &line->transform(), {-100, 0}, {50, 50}, icon);
    UiText* text = Label("Text", &line->transform(), {30, 2}, {190, 54}, 44, Color::white(), TextAnchor::MiddleLeft);
    return std::pair<GameObject*, UiText*>{&line->gameObject(), text};
  };
  const auto [gold, goldTxt] = row("GoldObject", 30, EndPanelArt::Coin());
  const auto [star, starTxt] = row("StarObject", -30, LevelArt::Star(true));
  menu->GoldObject = gold;
  menu->GoldTxt = goldTxt;
  menu->StarObject = star;
  menu->StarTxt = starTxt;
}

// An item button: its picture with the count or the time left in a pill across its foot.
template <class Call>
void BuildItem(const std::string& prefix, Transform* canvas, float right, Handle<UiImage>& picture,
               Handle<UiText>& label, MainScript* menu, Call call) {
  Button* button = MakeButton("Btn" + prefix, canvas, {1, 1}, {right, kTop}, {kButton, kButton}, GameHud::ButtonFace(),
                              kButtonFace, menu, call);
  // `picture` and `label` are references to the controller's own handles, so these assignments
  // fill its fields directly. The picture has no sprite yet.
  picture = P::Picture(prefix + "Img", &button->transform(), {0, 12}, {98, 98}, {});
  RectTransform* pill = F::UiObject(prefix + "Pill", &button->transform(), {0.5f, 0}, {0, 12}, {120, 42});
  // A radius of 21 is half the height of 42, which makes the ends fully round.
  F::AddUiImage(pill->gameObject(), {}, P::kPill)->cornerRadius = 21;
  label = Label(prefix + "Txt", &pill->transform(), {0, 1}, {110, 38}, 32, Color::white());
}

void BuildTopRow(Transform* canvas, MainScript* menu) {
  BuildCounters(canvas, menu);
  MakeButton("BtnSetting", canvas, {1, 1}, {-36, kTop}, {kButton, kButton}, PlaySprites::Load("hud_settings"),
             Color::white(), menu, [](MainScript& m) { m.SettingBtnClick(); });
  // Counted from the right edge, each button starts 150 further left than the last: 130 for the
  // button and 20 for the gap. Settings is at -36, this one at -186 and the next at -336.
  BuildItem("AimAssist", canvas, -36 - 150, menu->AimAssistImg, menu->AimAssistTxt, menu,
            [](MainScript& m) { m.AimAssistBtnClick(); });
  BuildItem("AddBalls", canvas, -36 - 300, menu->AddBallsImg, menu->AddBallsTxt, menu,
            [](MainScript& m) { m.AddBallsBtnClick(); });
}

// ---- Play buttons ----

// A wide play button: its sign at the left, its caption over a line of detail.
template <class Call>
void BuildPlayButton(const std::string& name, Transform* canvas, float y, float height, Color color,
                     const Sprite& sign, Handle<UiText>& caption, Handle<UiText>& detail, MainScript* menu,
                     Call call) {
  Button* button =
      MakeButton(name, canvas, {0.5f, 0.5f}, {0, y}, {800, height}, GameHud::ButtonFace(), color, menu, call);
  // The sign, the captions and their offsets are all fractions of the height, so one layout serves
  // both buttons. At height 240 the sign is 120 square, the caption 86.4 and the detail 45.6; at
  // 200 they are 100, 72 and 38.
  P::Picture("Sign", &button->transform(), {-300, 4}, {height * 0.5f, height * 0.5f}, sign);
  caption = Label("Caption", &button->transform(), {60, height * 0.13f}, {560, height * 0.42f}, height * 0.36f,
                  Color::white());
  detail =
      Label("Detail", &button->transform(), {60, -height * 0.25f}, {560, height * 0.24f}, height * 0.19f, kSubline);
}

// The missions and the achievements, side by side under the play buttons.
void BuildProgressButtons(Transform* canvas, MainScript* menu) {
  // One row per button: `caption` points at the controller field that receives the new label, and
  // `call` is the method its click runs. Two buttons 390 wide at -205 and 205 leave 20 between
  // them and together span 800, the width of the play buttons above.
  const struct {
    const char* name;
    float x;
    Color color;
    Sprite icon;
    Handle<UiText>* caption;
    void (MainScript::*call)();
  } buttons[] = {
      {"BtnMission", -205, F::kButtonBlue, MenuArt::Checklist(), &menu->BtnTask, &MainScript::MissionBtnClick},
      {"BtnAchievement", 205, P::kOrange, MenuArt::Medal(), &menu->BtnAchievement, &MainScript::AchievementBtnClick}};
  for (const auto& b : buttons) {
    // The lambda copies the method pointer out of the row, since the table is local and is gone by
    // the time a click arrives.
    Button* button = MakeButton(b.name, canvas, {0.5f, 0.5f}, {b.x, -420}, {390, 130}, GameHud::ButtonFace(), b.color,
                                menu, [call = b.call](MainScript& m) { (m.*call)(); });
    P::Picture("Icon", &button->transform(), {-150, 2}, {72, 72}, b.icon);
    *b.caption = Label("Caption", &button->transform(), {50, 4}, {230, 76}, 42, Color::white());
  }
}

void BuildPlayButtons(Transform* canvas, MainScript* menu) {
  // BtnChallenge receives the caption label, not the button, and so does BtnHundred below. Play
  // covers y -30 to 210 and Endless -300 to -100.
  BuildPlayButton("BtnPlay", canvas, 90, 240, F::kButtonGreen, PlaySprites::Load("hud_play"), menu->BtnChallenge,
                  menu->TxtStage, menu, [](MainScript& m) { m.PlayBtnClick(); });
  BuildPlayButton("BtnEndless", canvas, -200, 200, F::kButtonPurple, MenuArt::Infinity(), menu->BtnHundred,
                  menu->TxtBest, menu, [](MainScript& m) { m.OpenEndlessGame(); });
}

// ---- Dock ----

struct DockEntry {
  const char* name;
  Sprite icon;
  // The address of a controller field, through which the loop in BuildDock stores the label it
  // makes.
  Handle<UiText>* caption;
  void (MainScript::*call)();
};

void BuildDock(Transform* canvas, MainScript* menu) {
  // Anchored to the middle of the bottom edge and raised by 40, so it follows the screen's foot
  // and not its centre.
  RectTransform* dock = F::UiObject("Dock", canvas, {0.5f, 0}, {0, 40}, {1020, 270});
  F::AddUiImage(dock->gameObject(), {}, P::kPill)->cornerRadius = 60;
  const DockEntry entries[] = {
      {"BtnAward", PlaySprites::Load("rewardBtn"), &menu->BtnReceive, &MainScript::AwardBtnClick},
      {"BtnShop", MenuArt::Bag(), &menu->BtnShop, &MainScript::ShopBtnClick},
      {"BtnTheme", PlaySprites::Load("ball6"), &menu->BtnTheme, &MainScript::ThemeBtnClick},
      {"BtnRank", MenuArt::Cup(), &menu->BtnBattle, &MainScript::RankBtnClick},
      {"BtnRate", LevelArt::Star(true), &menu->BtnRate, &MainScript::RateBtnClick},
      {"BtnMoreGame", MenuArt::Tiles(), &menu->BtnMoreGame, &MainScript::MoreGameBtnClick},
  };
  constexpr float kSlot = 166;
  // The bound 6 and the 2.5 below, which is (6 - 1) / 2, both follow from the number of entries:
  // adding one means changing both, and checking that the row still fits the dock.
  for (int i = 0; i < 6; ++i) {
    const DockEntry& e = entries[i];
    // Centres the row on the dock: i = 0 to 5 gives -415, -249, -83, 83, 249 and 415. With buttons
    // 140 wide the outer edges are at 485, inside the dock's half width of 510.
    const float x = (i - 2.5f) * kSlot;
    // The choice goes by position, so the award must remain the first entry; the red point below
    // depends on it too.
    const bool ownFace = i == 0;  // the award's picture is a whole button
    Button* button = MakeButton(e.name, &dock->transform(), {0.5f, 0.5f}, {x, 30}, {140, 140},
                                ownFace ? e.icon : GameHud::ButtonFace(), ownFace ? Color::white() : kButtonFace, menu,
                                [call = e.call](MainScript& m) { (m.*call)(); });
    if (!ownFace) P::Picture("Icon", &button->transform(), {0, 0}, {100, 100}, e.icon);
    *e.caption = Label("Caption", &button->transform(), {0, -100}, {kSlot - 8, 50}, 34, kCaption);
    if (ownFace) {
      // Hung on the button's top right corner and pushed 8 outwards both ways.
      RectTransform* red = F::UiObject("RedPoint", &button->transform(), {1, 1}, {8, 8}, {44, 44});
      F::AddUiImage(red->gameObject(), LevelArt::Disc(), P::kRed)->preserveAspect = true;
      // Hidden from the start; the controller has its object in RedPoint to switch it.
      red->gameObject().SetActive(false);
      menu->RedPoint = &red->gameObject();
    }
  }
}

// ---- Exit confirmation ----

OutGame* BuildExit() {
  // Created without a parent and given its own Canvas, so its sorting order is independent of the
  // menu's canvas.
  GameObject* layer = GameObject::Create("ExitLayer");
  layer->AddComponent<Canvas>()->sortingOrder = kExitLayerOrder;
  layer->AddComponent<RectTransform>()->Stretch();
  const ConfirmPanel::Parts c = ConfirmPanel::Build("OutGame", &layer->transform(), "ButtonYes", "ButtonNo");
  // The controller sits on the dialog's root, so it can reach the whole dialog through its own
  // object.
  auto* exit = c.root->AddComponent<OutGame>();
  exit->Title = c.title;
  exit->YesTxt = c.yes;
  exit->NoTxt = c.no;
  P::OnClick(c.yesButton, exit, [](OutGame& o) { o.ButtonYes(); });
  P::OnClick(c.noButton, exit, [](OutGame& o) { o.ButtonNo(); });
  // Closing the dialog counts as answering No.
  P::OnClick(c.close, exit, [](OutGame& o) { o.ButtonNo(); });
  return exit;
}

}  // namespace

// MenuStandInScene has the same name and build index, so the two stand for one slot and are not
// meant to be registered together.
void MenuScene::Register() { SceneManager::RegisterScene(kName, kBuildIndex, &MenuScene::Build); }

void MenuScene::Build(Scene&) {
  // The menu's canvas is also the screen its dialogs open in, over everything built here.
  GameObject* root = GameObject::Create("Menu");
  root->AddComponent<Canvas>();
  root->AddComponent<RectTransform>()->Stretch();
  auto* menu = root->AddComponent<MainScript>();
  Transform* canvas = &root->transform();
  BuildTopRow(canvas, menu);
  LogoArt::Name(canvas, {0, 560}, 112);
  LogoArt::Mark(canvas, {0, 390});
  BuildPlayButtons(canvas, menu);
  BuildProgressButtons(canvas, menu);
  BuildDock(canvas, menu);
  // The back key's component needs the exit dialog's controller, so the dialog is built here and
  // passed straight on.
  root->AddComponent<BackDeviceStart>()->outGame = BuildExit();
  // A level whose map could not be played came back here: say why, under the play buttons.
  if (LevelNotice::HasPending())
    Label("TxtNotice", canvas, {0, -360}, {960, 110}, 44, Color::Hex(0xFF9A2E))->text = LevelNotice::Take();
}
