/*
 * Assembles the level play scene in code and connects its parts. Build makes the world, then the
 * HUD, then the end panels, and last the controller, because each later step takes objects made by
 * the earlier ones. The helper functions put their pieces on one canvas and leave handles in a
 * local Hud, from which Build fills the controller's fields. Events are bound at the end, when the
 * controller exists to receive them. Texts that depend on the controller start empty and are
 * filled after it is added.
 */
#include "scenes/LevelScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/BackDeviceGame.h"
#include "play/CheckGameEndFail.h"
#include "play/EffectStar.h"
#include "play/GameControll.h"
#include "scenes/EndPanels.h"
#include "scenes/GameHud.h"
#include "scenes/LevelArt.h"
#include "scenes/PlayField.h"
#include "scenes/SkillButtons.h"

using namespace engine;

namespace {

// Carries handles from the building functions to the wiring in Build. It is a local there, so
// whatever must outlive the build has to be copied into a component.
struct Hud {
  Handle<UiText> stage, score, firstFire, tipsTitle, tipsText, touchText;
  Handle<UiImage> bar;
  Handle<EffectStar> stars[3];
  PlayField::BoosterBar boosters;
  Handle<GameObject> firstFireGroup, tutorial;
  Handle<Slider> slider;
};

void BuildTopBar(Transform* canvas, Hud& hud) {
  // The stage over the score in the middle of the HUD's row of buttons (GameHud).
  GameObject* stage =
      &PlayField::UiObject("TxtStage", canvas, {0.5f, 1}, {0, GameHud::kStageTop}, {250, GameHud::kStageHeight})
           ->gameObject();
  hud.stage = PlayField::AddUiText(*stage, "", 34, PlayField::kLabelColor);
  GameObject* score =
      &PlayField::UiObject("TxtScore", canvas, {0.5f, 1}, {0, GameHud::kScoreTop}, {250, 80})->gameObject();
  hud.score = PlayField::AddUiText(*score, "0", 72, Color::white());

  constexpr float barWidth = 640;
  RectTransform* back = PlayField::UiObject("StarBar", canvas, {0.5f, 1}, {0, GameHud::kStarBarTop}, {barWidth, 30});
  auto* backImage = PlayField::AddUiImage(back->gameObject(), {}, Color::Hex(0x141A3E));
  backImage->cornerRadius = 15;
  RectTransform* fill = PlayField::UiObject("ImgRunStar", &back->transform(), {0, 0.5f}, {0, 0}, {barWidth, 30});
  // With anchor and pivot both on the left middle, position 0 puts the fill's left edge on the
  // bar's left end. The fill has the bar's full width, and progress shows through fillAmount,
  // which starts at 0, not through the size.
  fill->SetPivot({0, 0.5f});
  fill->SetAnchoredPosition({0, 0});
  auto* fillImage = PlayField::AddUiImage(fill->gameObject(), {}, Color::Hex(0xFFC61A));
  fillImage->cornerRadius = 15;
  fillImage->fillAmount = 0;
  hud.bar = fillImage;
  // The icons stand where their stars are earned; the controller moves them to the level's star
  // scores when it reads the level.
  constexpr float at[3] = {0.05f, 0.7f, 1.f};
  // The anchors are fractions of the bar, so on its 640 units the icons start at 32, 448 and 640.
  // The index order matters: Build hands stars 0, 1 and 2 to effectStar1, effectStar2 and
  // effectStar3.
  for (int i = 0; i < 3; ++i) {
    RectTransform* icon =
        PlayField::UiObject("EffectStar" + std::to_string(i + 1), &back->transform(), {at[i], 0.5f}, {0, 4}, {72, 72});
    auto* image = PlayField::AddUiImage(icon->gameObject(), LevelArt::Star(false), Color::white());
    image->preserveAspect = true;
    auto* star = icon->gameObject().AddComponent<EffectStar>();
    star->rectTransform = icon;
    star->img = image;
    // The component holds both faces so that it can switch them itself; the image starts with the
    // unlit one.
    star->starOn = LevelArt::Star(true);
    star->starOff = LevelArt::Star(false);
    hud.stars[i] = star;
  }
}

void BuildBottomBar(Transform* canvas, Hud& hud) {
  // Has to come first: the volley buttons on the next line are parented to the comeBackGroup that
  // this call returns.
  hud.boosters = PlayField::BuildBoosterBar(canvas);
  SkillButtons::BuildVolleyButtons(&hud.boosters.comeBackGroup->transform());

  // The offer stands in the boosters' band, which is free until the first volley ends (the offer
  // goes with the first launch), clear of the launch ball and its count.
  RectTransform* firstFire = PlayField::UiObject("GroupFirstFire", canvas, {0.5f, 0}, {0, 50}, {640, 110});
  PlayField::AddUiImage(firstFire->gameObject(), LevelArt::Button(), PlayField::kButtonGreen, true);
  RectTransform* label = PlayField::UiObject("TxtFirstFire", &firstFire->transform(), {0.5f, 0.5f}, {0, 0}, {600, 70});
  hud.firstFire = PlayField::AddUiText(label->gameObject(), "", 36, Color::white());
  hud.firstFireGroup = &firstFire->gameObject();

  // The aiming slider sits below the launch point and its count, above the boosters.
  RectTransform* track = PlayField::UiObject("Slider", canvas, {0.5f, 0}, {0, 196}, {720, 40});
  PlayField::AddUiImage(track->gameObject(), {}, Color::Hex(0x141A3E, 0.95f), true)->cornerRadius = 22;
  auto* slider = track->gameObject().AddComponent<Slider>();
  RectTransform* fill = PlayField::UiObject("Fill", &track->transform(), {0, 0}, {0, 0}, {0, 0});
  // Set replaces the zero placement given to UiObject: the anchors run up the track's left edge
  // over its full height, so the fill follows the track if its height changes. The handle below is
  // anchored the same way but has its pivot in the middle, so it is centred on its position.
  fill->Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  PlayField::AddUiImage(fill->gameObject(), {}, Color::Hex(0x3D8BFF, 0.6f))->cornerRadius = 22;
  RectTransform* handle = PlayField::UiObject("Handle", &track->transform(), {0, 0}, {0, 0}, {0, 0});
  handle->Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {64, 20});
  PlayField::AddUiImage(handle->gameObject(), LevelArt::Disc(), Color::white(), true)->preserveAspect = true;
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  // Starts the slider at 0.5 without raising onValueChanged, so that building the scene does not
  // count as aiming.
  slider->SetValueWithoutNotify(0.5f);
  hud.slider = slider;
}

void BuildTutorial(Transform* canvas, Hud& hud) {
  RectTransform* root = PlayField::UiObject("Tutorial", canvas, {0.5f, 0.5f}, {0, -120}, {820, 360});
  PlayField::AddUiImage(root->gameObject(), {}, Color::Hex(0x0A0E24, 0.7f))->cornerRadius = 40;
  RectTransform* title = PlayField::UiObject("Tips", &root->transform(), {0.5f, 1}, {0, -60}, {760, 70});
  hud.tipsTitle = PlayField::AddUiText(title->gameObject(), "", 52, Color::Hex(0xFFE97A));
  RectTransform* line = PlayField::UiObject("TipsText", &root->transform(), {0.5f, 0.5f}, {0, 0}, {760, 90});
  hud.tipsText = PlayField::AddUiText(line->gameObject(), "", 44, Color::white());
  RectTransform* touch = PlayField::UiObject("TouchText", &root->transform(), {0.5f, 0}, {0, 40}, {760, 60});
  hud.touchText = PlayField::AddUiText(touch->gameObject(), "", 36, Color::Hex(0xAFC3F0));
  // The panel is built hidden and its three texts are empty. Nothing in this builder shows it
  // again; the controller receives it through its tutorial field.
  root->gameObject().SetActive(false);
  hud.tutorial = &root->gameObject();
}

// ---- Binding ----

void BindSlider(Slider& slider, GameControll* controller) {
  PlayField::BindPointer(slider.onPointerDown, controller, [](GameControll& g) { g.OnPointerDown(); });
  // The listener keeps a Handle instead of the raw pointer and tests it on each call, so a value
  // change that arrives after the controller is gone does nothing.
  slider.onValueChanged.AddListener([c = Handle<GameControll>(controller)] {
    if (c) c->ShootBallBySlider();
  });
  PlayField::BindPointer(slider.onPointerUp, controller, [](GameControll& g) { g.OnPointerUp(); });
}

}  // namespace

// Stores the builder under the scene's name and index; nothing is built until the scene loads.
void LevelScene::Register() { SceneManager::RegisterScene(kName, kBuildIndex, &LevelScene::Build); }

void LevelScene::Build(Scene&) {
  const PlayField::World world = PlayField::BuildWorld();

  GameObject* hudRoot = GameObject::Create("HudCanvas");
  hudRoot->AddComponent<Canvas>();
  Hud hud;
  BuildTopBar(&hudRoot->transform(), hud);
  BuildBottomBar(&hudRoot->transform(), hud);
  BuildTutorial(&hudRoot->transform(), hud);
  // Needs BuildBottomBar to have run, since shootGroup becomes the parent of the drawer's button.
  // Passing true selects level mode, without which missionButton and redPoint would be null when
  // the controller takes them below.
  const GameHud::Parts hudParts = GameHud::Build(&hudRoot->transform(), &hud.boosters.shootGroup->transform(), true);
  PlayField::KeepClearOfBanner(*hudRoot);

  // Built before the controller, which takes both panels in its wiring; GameHud::Wire then gets
  // the same two, so the HUD and the controller work on the same objects.
  const EndPanels::Panels panels = EndPanels::Build(*world.loss, world.warning);
  GameObject* panelEndgame = panels.endgame;
  GameObject* panelContinue = panels.continueOffer;

  BoxCollider2D* searchBox = PlayField::BuildControllerHolder("GameControll");
  // The controller shares a GameObject with its search box. Its references are filled in the
  // callback given to AddComponent, and a new controller field that points at a scene object
  // belongs there too. The callback captures the locals by reference, so it must not be kept
  // beyond Build.
  auto* controller = searchBox->gameObject().AddComponent<GameControll>([&](GameControll& c) {
    PlayField::WireController(c, world, searchBox, hud.stage, hud.score, hud.boosters, panelEndgame, panelContinue);
    c.imgRunStar = hud.bar;
    c.effectStar1 = hud.stars[0];
    c.effectStar2 = hud.stars[1];
    c.effectStar3 = hud.stars[2];
    c.phyMaterial = world.bouncy;
    c.tutorial = hud.tutorial;
    c.groupFirstFire = hud.firstFireGroup;
    c.txtFirstFire = hud.firstFire;
    c.slider = hud.slider;
    c.btnMission = hudParts.missionButton;
    c.redPoint = hudParts.redPoint;
  });
  // The tutorial speaks the player's language once the controller has its texts.
  hud.tipsTitle->text = controller->tips;
  hud.tipsText->text = controller->tipsText;
  hud.touchText->text = controller->touchText;
  GameHud::Wire(hudParts, *controller, panelEndgame, panelContinue);
  // The same label is also the controller's txtFirstFire, so text written through either one shows
  // in the same place.
  hudParts.hud->SeeAdTxt = hud.firstFire;
  PlayField::BindPlayArea(controller);
  BindSlider(*hud.slider, controller);
  SkillButtons::Bind(*controller, hud.boosters.shootGroup.get(), hud.boosters.comeBackGroup.get(),
                     hud.firstFireGroup.get());
}
