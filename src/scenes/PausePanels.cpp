/*
 * Builds the pause panel, its two confirmations, the help pages and the sound drawer under one
 * layer, and connects each to its controller. The builders share one pattern: make the root, add
 * the controller to it, store sprites and labels in the controller's fields, then bind clicks to
 * its methods. Build runs them in covering order and finishes by linking the pause panel to the
 * three dialogs it opens, which do not exist while it is being built. Captions are created empty
 * here.
 */
#include "scenes/PausePanels.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/ConfirmPanel.h"
#include "scenes/EndPanelArt.h"
#include "scenes/GameHud.h"
#include "scenes/LevelArt.h"
#include "scenes/PanelParts.h"
#include "scenes/PlayField.h"
#include "scenes/templates/PlaySprites.h"
#include "screens/BackToMenu.h"
#include "screens/BackToRetry.h"
#include "screens/HowtoPlay.h"
#include "screens/PanelSettingMove.h"
#include "screens/SettingPause.h"
#include "screens/SettingStart.h"

using namespace engine;
using F = PlayField;
using P = PanelParts;

namespace {

constexpr Color kCaption = Color::Hex(0xDDE8FF);
constexpr Color kGreen = PlayField::kButtonGreen;
constexpr Color kBlue = PlayField::kButtonBlue;
constexpr Color kPurple = PlayField::kButtonPurple;
constexpr Vector2 kMenuButton{640, 130};

// Short for an object placed from its parent's centre; parts tied to an edge or a corner call
// F::UiObject with their own anchor.
RectTransform* Rect(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
  return F::UiObject(name, parent, {0.5f, 0.5f}, at, size);
}

UiText* Title(Transform* box, float fromTop, float fontSize) {
  // The width comes from the box itself, so a title keeps clear of the close button in a box of
  // any width: 820 gives 820 - 2 * (24 + 124 + 8) = 508, and 980 gives 668.
  const float width = P::TitleWidth(box->gameObject().GetComponent<RectTransform>()->size().x);
  // Anchored at the top edge, where down is negative, hence -fromTop.
  RectTransform* rect = F::UiObject("TxtTitle", box, {0.5f, 1}, {0, -fromTop}, {width, fontSize * 1.4f});
  return F::AddUiText(rect->gameObject(), "", fontSize, P::kTitle);
}

// Returns the button without a click, since each caller binds its own controller.
Button* FlatButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size, Color color) {
  RectTransform* rect = Rect(name, parent, at, size);
  F::AddUiImage(rect->gameObject(), GameHud::ButtonFace(), color, true);
  return rect->gameObject().AddComponent<Button>();
}

// A menu button: an icon at the left and its caption filling the rest.
struct IconButton {
  Button* button;
  UiImage* icon;
  UiText* label;
};
IconButton MenuButton(const std::string& name, const std::string& labelName, Transform* box, float y, Color color,
                      const Sprite& icon) {
  Button* button = FlatButton(name, box, {0, y}, kMenuButton, color);
  // The icon spans x -278 to -194 and the label -180 to 280, so even a full-width caption stays 14
  // clear of the icon.
  UiImage* image = P::Picture("Icon", &button->transform(), {-236, 2}, {84, 84}, icon);
  UiText* label = P::Label(labelName, &button->transform(), {50, 4}, {460, 96}, 56, Color::white());
  return {button, image, label};
}

// ---- Pause panel ----

SettingPause* BuildPause(Transform* layer) {
  GameObject* root = P::Root("SettingPause", layer);
  auto* pause = root->AddComponent<SettingPause>();
  // Loaded before the buttons are made, because the sound button below takes soundOn as its first
  // icon.
  pause->soundOn = PlaySprites::Load("hud_sound_on");
  pause->soundOff = PlaySprites::Load("hud_sound_off");
  Transform* box = P::Box(&root->transform(), {0, 40}, {820, 1020});
  pause->textTitle = Title(box, 64, 72);
  // The close disc does the same as the Continue button.
  P::OnClick(P::CloseButton(box), pause, [](SettingPause& p) { p.ButContinue(); });

  // The five buttons go down in steps of 150, from 230 to -370; at 130 high that leaves 20 between
  // them.
  const IconButton resume = MenuButton("ButContinue", "TextContinue", box, 230, kGreen, PlaySprites::Load("hud_play"));
  P::OnClick(resume.button, pause, [](SettingPause& p) { p.ButContinue(); });
  pause->textContinue = resume.label;
  const IconButton sound = MenuButton("ButSound", "TextSound", box, 80, kBlue, pause->soundOn);
  P::OnClick(sound.button, pause, [](SettingPause& p) { p.ButSound(); });
  // The button always starts with the sound-on picture; this field lets the controller change it.
  pause->imgSound = sound.icon;
  pause->textSound = sound.label;
  const IconButton help = MenuButton("ButHowtoPlay", "TextHowtoPlay", box, -70, kBlue, PlaySprites::Load("hud_help"));
  P::OnClick(help.button, pause, [](SettingPause& p) { p.ButHowtoPlay(); });
  pause->textHowtoPlay = help.label;
  const IconButton retry = MenuButton("ButRetry", "TextRetry", box, -220, P::kOrange, PlaySprites::Load("hud_retry"));
  P::OnClick(retry.button, pause, [](SettingPause& p) { p.ButRetry(); });
  pause->textRetry = retry.label;
  const IconButton menu = MenuButton("ButtonMenu", "TextMenu", box, -370, kPurple, PlaySprites::Load("hud_home"));
  P::OnClick(menu.button, pause, [](SettingPause& p) { p.ButtonMenu(); });
  pause->textMenu = menu.label;
  return pause;
}

// ---- Confirmations ----

BackToRetry* BuildRetry(Transform* layer, GameObject* pausePanel) {
  const ConfirmPanel::Parts c = ConfirmPanel::Build("BackToRetry", layer, "ButYes", "ButNo");
  auto* retry = c.root->AddComponent<BackToRetry>();
  retry->Title = c.title;
  retry->YesTxt = c.yes;
  retry->NoTxt = c.no;
  // This dialog also needs the pause panel's object, which is why BuildPause has to run first. The
  // menu confirmation takes no such link.
  retry->panelPause = pausePanel;
  P::OnClick(c.yesButton, retry, [](BackToRetry& r) { r.ButYes(); });
  P::OnClick(c.noButton, retry, [](BackToRetry& r) { r.ButNo(); });
  // Closing counts as No, as in the menu confirmation below.
  P::OnClick(c.close, retry, [](BackToRetry& r) { r.ButNo(); });
  return retry;
}

BackToMenu* BuildMenu(Transform* layer) {
  const ConfirmPanel::Parts c = ConfirmPanel::Build("BackToMenu", layer, "ButtonYes", "ButtonNo");
  auto* menu = c.root->AddComponent<BackToMenu>();
  menu->Title = c.title;
  menu->YesTxt = c.yes;
  menu->NoTxt = c.no;
  P::OnClick(c.yesButton, menu, [](BackToMenu& m) { m.ButtonYes(); });
  P::OnClick(c.noButton, menu, [](BackToMenu& m) { m.ButtonNo(); });
  P::OnClick(c.close, menu, [](BackToMenu& m) { m.ButtonNo(); });
  return menu;
}

// ---- How to play ----

HowtoPlay* BuildHowtoPlay(Transform* layer) {
  GameObject* root = P::Root("HowtoPlay", layer);
  auto* howto = root->AddComponent<HowtoPlay>();
  // Puts the nine separate fields in page order so that a loop can fill them. The list must grow
  // with kPages: entries left out would be null, and the loop would write through them.
  std::array<Sprite*, HowtoPlay::kPages> pages = {&howto->tut1, &howto->tut2, &howto->tut3, &howto->tut4, &howto->tut5,
                                                  &howto->tut6, &howto->tut7, &howto->tut8, &howto->tut9};
  // Pages are numbered from 1 and the array from 0, so "howto/tut1" goes to pages[0].
  for (int n = 1; n <= HowtoPlay::kPages; ++n)
    *pages[n - 1] = PlaySprites::Load(std::string("howto/tut") + std::to_string(n));

  Transform* box = P::Box(&root->transform(), {0, 0}, {980, 1540});
  howto->textTitle = Title(box, 56, 68);
  P::OnClick(P::CloseButton(box), howto, [](HowtoPlay& h) { h.ButClose(); });
  // The picture in a dark frame, then its caption under it.
  RectTransform* frame = Rect("Frame", box, {0, 207}, {916, 766});
  F::AddUiImage(frame->gameObject(), {}, Color::Hex(0x0A0E24))->cornerRadius = 28;
  // Needs tut1 to be loaded already, as it is the picture shown first. The frame is 16 larger each
  // way, which leaves a border of 8.
  howto->imgSlide = P::Picture("ImgSlide", &frame->transform(), {0, 0}, {900, 750}, howto->tut1);
  howto->textCaption = P::Label("TxtCaption", box, {0, -300}, {880, 220}, 52, kCaption);
  // A caption may need several lines at size 52, so it wraps within its 880 x 220 area.
  howto->textCaption->wrap = true;

  Button* previous = FlatButton("ButPrevious", box, {-310, -590}, {240, 140}, kBlue);
  P::Picture("Arrow", &previous->transform(), {0, 0}, {90, 90}, PlaySprites::Load("hud_arrow_left"));
  P::OnClick(previous, howto, [](HowtoPlay& h) { h.ButPrevious(); });
  // Kept as an object and not as a Button, so that switching it takes the arrow along.
  howto->butPrevious = &previous->gameObject();
  howto->text = P::Label("TxtPage", box, {0, -590}, {240, 100}, 64, Color::white());
  Button* next = FlatButton("ButNext", box, {310, -590}, {240, 140}, kGreen);
  P::Picture("Arrow", &next->transform(), {0, 0}, {90, 90}, PlaySprites::Load("hud_arrow_right"));
  P::OnClick(next, howto, [](HowtoPlay& h) { h.ButNext(); });
  howto->butNext = &next->gameObject();
  return howto;
}

// ---- Sound drawer ----

// Its box waits just past the right edge and slides 500 units in when the drawer opens.
GameObject* BuildSoundDrawer(Transform* layer) {
  // P::Root is not used because it adds the dimming image; the drawer leaves the screen around its
  // box as it is.
  RectTransform* root = Rect("PanelSetting", layer, {0, 0}, {0, 0});
  root->Stretch();
  root->gameObject().SetActive(false);
  auto* settings = root->gameObject().AddComponent<SettingStart>();
  settings->soundOn = PlaySprites::Load("hud_sound_on");
  settings->soundOff = PlaySprites::Load("hud_sound_off");

  RectTransform* box = F::UiObject("Box", &root->transform(), {1, 0}, {0, 230}, {480, 170});
  // With the pivot at its lower left corner and the anchor on the screen's right edge, the box
  // starts wholly outside. A slide of 500 brings its 480 width in and leaves a margin of 20.
  box->SetPivot({0, 0});
  // Set again after the pivot, so that the offset counts from the new corner.
  box->SetAnchoredPosition({0, 230});
  F::AddUiImage(box->gameObject(), {}, P::kPanelEdge, true)->cornerRadius = 40;
  auto* slide = box->gameObject().AddComponent<PanelSettingMove>();
  // The mover sits on the box it slides but also needs the root, the object that is switched off
  // while the drawer is closed.
  slide->panelSetting = &root->gameObject();

  // The button covers x -220 to 80 and the close disc 95 to 225, side by side within the box's
  // half width of 240.
  Button* sound = FlatButton("ButtonSound", &box->transform(), {-70, 0}, {300, 130}, kBlue);
  settings->imgSound = P::Picture("Icon", &sound->transform(), {-100, 2}, {76, 76}, settings->soundOn);
  settings->textSound = P::Label("TextSound", &sound->transform(), {40, 4}, {190, 80}, 40, Color::white());
  P::OnClick(sound, settings, [](SettingStart& s) { s.ButtonSound(); });
  // Built by hand because P::CloseButton would place the disc in the box's corner.
  RectTransform* close = Rect("ButtonClose", &box->transform(), {160, 0}, {130, 130});
  F::AddUiImage(close->gameObject(), LevelArt::Disc(), P::kRed, true)->preserveAspect = true;
  P::Picture("Cross", &close->transform(), {0, 0}, {76, 76}, EndPanelArt::CloseCross());
  // The click goes to the mover and not to the sound settings, so the drawer slides instead of
  // vanishing at once.
  P::OnClick(close->gameObject().AddComponent<Button>(), slide, [](PanelSettingMove& m) { m.Move(); });
  return &root->gameObject();
}

}  // namespace

PausePanels::Panels PausePanels::Build(Transform* layer) {
  Panels panels{};
  // The drawer first, so that the pause panel and its dialogs cover it.
  panels.soundDrawer = BuildSoundDrawer(layer);
  panels.pause = BuildPause(layer);
  // Takes the pause panel's object, so this line cannot move above BuildPause.
  panels.retry = BuildRetry(layer, &panels.pause->gameObject());
  panels.menu = BuildMenu(layer);
  panels.howToPlay = BuildHowtoPlay(layer);
  // These links close the circle: the pause panel was built before its dialogs, so its fields can
  // only be filled now.
  panels.pause->panelBackToRetry = &panels.retry->gameObject();
  panels.pause->panelBackToMenu = &panels.menu->gameObject();
  panels.pause->panelHowtoPlay = &panels.howToPlay->gameObject();
  return panels;
}
