/*
 * Builds the continue offer, the result panel and the rate prompt out of PanelParts and PlayField
 * pieces. Each builder creates a panel's objects, adds its controller component and stores the
 * texts, images and groups that the controller changes later in that component's fields. Texts
 * that depend on the game start empty or as "0", and optional parts start inactive. Build puts
 * both end panels on one canvas and links offer, result and loss trigger, while the rate prompt is
 * registered as a template and built on demand.
 */
#include "scenes/EndPanels.h"

#include <string>

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/CheckGameEndFail.h"
#include "play/ControlContinue.h"
#include "play/ControlEndgame.h"
#include "play/EffectStar.h"
#include "player/ScreenBasics.h"
#include "scenes/EndPanelArt.h"
#include "scenes/LevelArt.h"
#include "scenes/PanelParts.h"
#include "scenes/PlayField.h"
#include "screens/EffectGold.h"
#include "screens/UIRate.h"
#include "screens/WinGlow.h"

using screen_basics::Tr;

using namespace engine;
using F = PlayField;
using P = PanelParts;

namespace {

constexpr Color kGold = Color::Hex(0xFFC61A);
constexpr Color kCaption = Color::Hex(0xAFC3F0);
constexpr Color kGreen = PlayField::kButtonGreen;
constexpr Color kBlue = PlayField::kButtonBlue;
constexpr Vector2 kBigButton{620, 150};

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
  return F::UiObject(name, parent, anchor, at, size);
}

// Returns the button without an action; the caller attaches one with P::OnClick. The plain button
// sprite is tinted, so one picture serves every colour.
Button* BigButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size, Color color) {
  RectTransform* rect = Rect(name, parent, {0.5f, 0.5f}, at, size);
  F::AddUiImage(rect->gameObject(), LevelArt::Button(), color, true);
  return rect->gameObject().AddComponent<Button>();
}

// The label is a child of the button, so it moves and hides with it. Leave the text out when a
// controller fills it in later.
UiText* ButtonLabel(const std::string& name, Button* button, Vector2 at, Vector2 size, float fontSize,
                    const std::string& text = "") {
  return P::Label(name, &button->transform(), at, size, fontSize, Color::white(), text);
}

// Plain pointers to the new pills' parts, passed on to the panel's controller while building. The
// coin icon is needed only by the result panel, as the target of its flying coins.
struct Counters {
  UiText* stars;
  UiText* coins;
  UiImage* coinIcon;
};

// The star and coin counters in two pills above the dialog.
Counters BuildCounters(Transform* root) {
  struct Pill {
    UiText* label;
    UiImage* icon;
  };
  // The pills are 360 wide and centred at -210 and 210, so they span -390 to -30 and 30 to 390
  // with a gap of 60 between them. The corner radius of 58 is half the height of 116, which makes
  // the ends round; change both together.
  auto pill = [root](const std::string& name, float x, const Sprite& icon) -> Pill {
    RectTransform* rect = Rect(name, root, {0.5f, 1}, {x, -260}, {360, 116});
    F::AddUiImage(rect->gameObject(), {}, P::kPill)->cornerRadius = 58;
    UiImage* picture = P::Picture("Icon", &rect->transform(), {-118, 2}, {92, 92}, icon);
    return {P::Label("Txt" + name, &rect->transform(), {40, 2}, {220, 90}, 60, Color::white(), "0"), picture};
  };
  const Pill stars = pill("StarNumber", -210, LevelArt::Star(true));
  const Pill coins = pill("GoldNumber", 210, EndPanelArt::Coin());
  return {stars.label, coins.label, coins.icon};
}

// ---- The continue offer ----

ControlContinue* BuildContinue(Transform* canvas) {
  // The controller is added first so that each part can be stored in it as soon as it exists.
  // Title, seconds and the button's text are left empty for it to fill.
  GameObject* root = P::Root("PanelContinue", canvas);
  auto* offer = root->AddComponent<ControlContinue>();
  offer->timeBuyRubyStart = EndPanels::kCountdownSeconds;
  const Counters counters = BuildCounters(&root->transform());
  offer->txtStarNumber = counters.stars;
  offer->txtGoldNumber = counters.coins;

  constexpr Vector2 boxSize{880, 940};
  Transform* box = P::Box(&root->transform(), {0, -40}, boxSize);
  RectTransform* title = Rect("Title", box, {0.5f, 1}, {0, -110}, {P::TitleWidth(boxSize.x), 110});
  offer->Title = F::AddUiText(title->gameObject(), "", 74, P::kTitle);
  P::OnClick(P::CloseButton(box), offer, [](ControlContinue& o) { o.ButtonClose(); });

  // The countdown: a dim track, the time left as a ring that empties clockwise, the seconds inside.
  P::Picture("TimeTrack", box, {0, 40}, {400, 400}, EndPanelArt::Ring(), Color::Hex(0x141A3E));
  // Same sprite, place and size as the track, and built after it so that it lies on top: wherever
  // the gold ring has emptied, the dark track shows through.
  UiImage* ring = P::Picture("ImgTimeRun", box, {0, 40}, {400, 400}, EndPanelArt::Ring(), kGold);
  ring->fillMethod = FillMethod::Radial360;
  ring->fillOrigin = FillOrigin::Top;
  offer->imgTimeRun = ring;
  offer->txtTime = P::Label("TxtTime", box, {0, 44}, {260, 200}, 170, Color::white());

  Button* go = BigButton("ButtonContinue", box, {0, -300}, {720, 170}, kGreen);
  P::OnClick(go, offer, [](ControlContinue& o) { o.ButtonContinue(); });
  offer->txtClearThree = ButtonLabel("TxtClearThree", go, {-110, 4}, {420, 110}, 56);
  // The price pill shares the button with the label. The label spans -320 to 100 from the button's
  // centre and the pill 120 to 330, which leaves 20 between them and 30 to the button's edge at
  // 360. A longer text needs these numbers moved together.
  RectTransform* price = Rect("Price", &go->transform(), {0.5f, 0.5f}, {225, 0}, {210, 100});
  F::AddUiImage(price->gameObject(), {}, Color::Hex(0x141A3E, 0.45f))->cornerRadius = 50;
  P::Picture("Coin", &price->transform(), {-58, 0}, {70, 70}, EndPanelArt::Coin());
  // The cost is read from Configure when the panel is built, so the picture follows the setting,
  // but a change made afterwards does not reach this label.
  P::Label("Cost", &price->transform(), {30, 2}, {110, 80}, 54, kGold, std::to_string(Configure::ContinueGolds));
  return offer;
}

// ---- The result panel ----

void BuildStars(Transform* box, ControlEndgame& panel) {
  // Built before the stars so that the rays lie behind them. The glow starts inactive, and
  // animStatus gives the controller the object to switch on.
  RectTransform* glow = Rect("AnimStatus", box, {0.5f, 0.5f}, {0, 270}, {760, 760});
  F::AddUiImage(glow->gameObject(), EndPanelArt::Rays(), Color::white());
  glow->gameObject().AddComponent<WinGlow>();
  glow->gameObject().SetActive(false);
  panel.animStatus = &glow->gameObject();

  // The middle star stands higher and larger, as on a podium.
  RectTransform* row = Rect("GroupStars", box, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Stretched over the whole box, the row shares the box's centre, so the star positions below
  // count from there. One object then shows or hides all three stars.
  row->Stretch();
  panel.groupStars = &row->gameObject();
  constexpr Vector2 at[3] = {{-230, 220}, {0, 290}, {230, 220}};
  constexpr float size[3] = {180, 240, 180};
  for (int i = 0; i < 3; ++i) {
    UiImage* image = P::Picture("EffectStar" + std::to_string(i + 1), &row->transform(), at[i], {size[i], size[i]},
                                LevelArt::Star(false));
    // Each star carries both of its pictures, so it can be switched without another lookup. It
    // starts with the unlit one.
    auto* star = image->gameObject().AddComponent<EffectStar>();
    star->rectTransform = image->gameObject().GetComponent<RectTransform>();
    star->img = image;
    star->starOn = LevelArt::Star(true);
    star->starOff = LevelArt::Star(false);
    // The index runs from left to right: 0 is the left star, 1 the raised middle one, 2 the right
    // one.
    panel.effectStar[i] = star;
  }
}

// Endless mode: the game's score and the best score side by side, where a level shows its stars.
void BuildScores(Transform* box, ControlEndgame& panel) {
  // Shares the area of the stars, whose centres are at heights 220 and 290, so this group and the
  // stars must not be shown together.
  RectTransform* group = Rect("GroupScore", box, {0.5f, 0.5f}, {0, 250}, {760, 200});
  group->gameObject().SetActive(false);
  panel.groupScore = &group->gameObject();
  P::Label("ScoreCaption", &group->transform(), {-190, 55}, {340, 60}, 40, kCaption, Tr("Score"));
  panel.txtScore = P::Label("TxtResultScore", &group->transform(), {-190, -30}, {340, 110}, 84, Color::white(), "0");
  P::Label("BestCaption", &group->transform(), {190, 55}, {340, 60}, 40, kGold, Tr("Best"));
  panel.txtBestScore = P::Label("TxtResultBest", &group->transform(), {190, -30}, {340, 110}, 84, Color::white(), "0");
  // A new best gets its own banner above the two scores.
  RectTransform* best = Rect("NewBest", &group->transform(), {0.5f, 0.5f}, {0, 140}, {420, 64});
  F::AddUiImage(best->gameObject(), {}, kGold)->cornerRadius = 32;
  P::Label("Label", &best->transform(), {0, 0}, {400, 56}, 40, Color::Hex(0x1A1F4A), Tr("New best!"));
  // The banner is a child of the score group: it appears only when both it and the group are
  // active.
  best->gameObject().SetActive(false);
  panel.newBest = &best->gameObject();
}

// Level mode: the level's score and its best side by side under the result; a new best turns
// its caption gold.
void BuildLevelScore(Transform* box, ControlEndgame& panel) {
  // Fits between the result text and the main button. With a height of 130 around -130 it spans
  // -195 to -65, the text above ends at -45 and the button below starts at -195, so there is no
  // room to grow downwards.
  RectTransform* group = Rect("GroupLevelScore", box, {0.5f, 0.5f}, {0, -130}, {760, 130});
  group->gameObject().SetActive(false);
  panel.groupLevelScore = &group->gameObject();
  P::Label("LevelScoreCaption", &group->transform(), {-190, 42}, {340, 46}, 38, kCaption, Tr("Score"));
  panel.txtLevelScore =
      P::Label("TxtLevelScore", &group->transform(), {-190, -22}, {340, 80}, 70, Color::white(), "0");
  panel.txtLevelBestCaption =
      P::Label("LevelBestCaption", &group->transform(), {190, 42}, {340, 46}, 38, kCaption, Tr("Best"));
  panel.txtLevelBest = P::Label("TxtLevelBest", &group->transform(), {190, -22}, {340, 80}, 70, Color::white(), "0");
  // Both caption colours go to the controller, so it can turn the caption gold and also set it
  // back when the same panel is shown again.
  panel.bestCaption = kCaption;
  panel.newBestCaption = kGold;
}

// A won level keeps the bright box and the gold title; a loss turns both to calm slate blues.
void SetLooks(Transform* box, ControlEndgame& panel) {
  // Relies on how P::Box builds a box: the edge is the image on the box itself and the face is a
  // child named "Face". If that child is not found, boxFace is left unset here.
  panel.boxEdge = box->gameObject().GetComponent<UiImage>();
  if (Transform* face = box->Find("Face")) panel.boxFace = face->gameObject().GetComponent<UiImage>();
  // The order in each look is edge, face, title, and must be the same for win and loss.
  panel.winLook = {P::kPanelEdge, P::kPanel, P::kTitle};
  panel.lossLook = {P::kLossEdge, P::kLossPanel, P::kLossTitle};
}

// Next and Retry lie on the same spot, so showing both would stack them. All three buttons start
// inactive, and the controller gets their objects to switch on the ones that suit the result.
void BuildResultButtons(Transform* box, ControlEndgame& panel) {
  Button* next = BigButton("ButNext", box, {0, -270}, kBigButton, kGreen);
  ButtonLabel("Label", next, {0, 4}, {560, 110}, 66, Tr("Next"));
  P::OnClick(next, &panel, [](ControlEndgame& p) { p.ButtonNext(); });
  next->gameObject().SetActive(false);
  panel.butNext = &next->gameObject();

  Button* retry = BigButton("ButReplay", box, {0, -270}, kBigButton, kBlue);
  ButtonLabel("Label", retry, {0, 4}, {560, 110}, 66, Tr("Retry"));
  P::OnClick(retry, &panel, [](ControlEndgame& p) { p.ButtonRetry(); });
  retry->gameObject().SetActive(false);
  panel.butReplay = &retry->gameObject();

  // At -425 with a height of 130 the button spans -490 to -360, which leaves 15 below the main
  // button's lower edge at -345.
  Button* ad = BigButton("BtnAd", box, {0, -425}, {680, 130}, P::kOrange);
  P::OnClick(ad, &panel, [](ControlEndgame& p) { p.ButtonPlayAd(); });
  panel.imageGold = P::Picture("ImageGold", &ad->transform(), {-280, 0}, {76, 76}, EndPanelArt::Coin());
  // append, not a literal + string: GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
  P::Label("Amount", &ad->transform(), {-190, 2}, {100, 76}, 46, Color::white(),
           std::string("+").append(std::to_string(Configure::EndGamePlayAddAddGolds)));
  // Only the wording is left to the controller. The amount beside the coin is fixed at build time
  // from Configure.
  panel.btnAdTxt = ButtonLabel("BtnAdTxt", ad, {95, 2}, {420, 90}, 44);
  ad->gameObject().SetActive(false);
  panel.btnAd = &ad->gameObject();
}

// Builds the parts from back to front: the star row and its glow come first, the texts and buttons
// after them. The helpers take the box as parent and the panel as the place to store their
// objects.
ControlEndgame* BuildEndgame(Transform* canvas) {
  GameObject* root = P::Root("PanelEndgame", canvas);
  auto* panel = root->AddComponent<ControlEndgame>();
  const Counters counters = BuildCounters(&root->transform());
  panel->txtStarNumber = counters.stars;
  panel->txtGoldNumber = counters.coins;

  constexpr Vector2 boxSize{880, 1160};
  Transform* box = P::Box(&root->transform(), {0, -20}, boxSize);
  RectTransform* stage = Rect("TxtResultStage", box, {0.5f, 1}, {0, -100}, {P::TitleWidth(boxSize.x), 90});
  panel->txtStage = F::AddUiText(stage->gameObject(), "", 58, kCaption);
  P::OnClick(P::CloseButton(box), panel, [](ControlEndgame& p) { p.ButtonClose(); });
  BuildStars(box, *panel);
  panel->txtInfo = P::Label("TxtInfo", box, {0, 40}, {760, 170}, 140, P::kTitle);
  BuildScores(box, *panel);
  BuildLevelScore(box, *panel);
  SetLooks(box, *panel);
  BuildResultButtons(box, *panel);
  // Coins won on the panel fly to its coin counter, above everything the panel holds.
  EffectGold::Attach(*counters.coins, &counters.coinIcon->gameObject(), root->transform(), {110, 110});
  return panel;
}

// ---- The rate prompt ----

GameObject* BuildRate(Transform* parent) {
  // Has the form of a template builder: it receives the parent and returns the new root. Created
  // with zero size and then stretched, the root covers the parent whatever its size, and the
  // dimming image on it does too.
  RectTransform* root = Rect("Rate", parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->Stretch();
  F::AddUiImage(root->gameObject(), {}, P::kDim, true);
  auto* rate = root->gameObject().AddComponent<UIRate>();
  Transform* box = P::Box(&root->transform(), {0, 0}, {840, 900});
  RectTransform* title = Rect("Title", box, {0.5f, 1}, {0, -100}, {600, 100});
  rate->Title = F::AddUiText(title->gameObject(), "", 70, P::kTitle);
  P::OnClick(P::CloseButton(box), rate, [](UIRate& r) { r.CloseBtnClick(); });
  P::Picture("Heart", box, {0, 150}, {220, 220}, EndPanelArt::Heart());
  rate->Desc1 = P::Label("Desc1", box, {0, -20}, {740, 90}, 52, Color::white());
  rate->Desc2 = P::Label("Desc2", box, {0, -110}, {740, 80}, 44, kCaption);
  // Five stars say what is asked for.
  for (int i = 0; i < 5; ++i)
    P::Picture("Star" + std::to_string(i + 1), box, {-200.f + 100.f * i, -200}, {90, 90}, LevelArt::Star(true));
  Button* go = BigButton("GoBtn", box, {0, -330}, {600, 150}, kGreen);
  // The field holds the button's text, not the button, so the controller can set the wording; the
  // press is wired separately below.
  rate->GoBtn = ButtonLabel("GoBtnTxt", go, {0, 4}, {540, 110}, 62);
  P::OnClick(go, rate, [](UIRate& r) { r.RateBtnClick(); });
  return &root->gameObject();
}

}  // namespace

// Stores just the builder under the prefab's name. No object is created until the template is
// used.
void EndPanels::RegisterRateTemplate() { Resources::RegisterTemplate(ControlEndgame::ratePrefab, &BuildRate); }

// The result panel is built before the links are made because both the offer and the loss trigger
// point to it. The references left in the loss trigger belong to this scene's objects, so each
// scene load must call this again with its own trigger.
EndPanels::Panels EndPanels::Build(CheckGameEndFail& loss, GameObject* warning) {
  // Templates outlive a single call, so a second scene load finds the name taken and skips the
  // registration.
  if (!Resources::HasTemplate(ControlEndgame::ratePrefab)) RegisterRateTemplate();
  GameObject* panelRoot = GameObject::Create("PanelCanvas");
  // The in-game dialogs of GameHud use order 20, so they open above these panels. Keep this number
  // below that one.
  panelRoot->AddComponent<Canvas>()->sortingOrder = 10;
  ControlEndgame* endgame = BuildEndgame(&panelRoot->transform());
  ControlContinue* offer = BuildContinue(&panelRoot->transform());
  offer->panelEndgame = &endgame->gameObject();
  loss.panelContinue = &offer->gameObject();
  loss.panelEndgame = &endgame->gameObject();
  loss.dangreous = warning;
  return {&endgame->gameObject(), &offer->gameObject(), endgame, offer};
}
