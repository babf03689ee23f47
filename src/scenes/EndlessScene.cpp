/*
 * Assembles the endless scene from shared parts and ties them to one GameEndless controller. Build
 * creates the field first, then the HUD canvas with scores and boosters, then the end panels and
 * the shared HUD. The controller comes after these because its wiring needs references to them,
 * and the captions, button bindings and pause wiring follow because they need the controller.
 */
#include "scenes/EndlessScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/CheckGameEndFail.h"
#include "play/GameEndless.h"
#include "scenes/EndPanels.h"
#include "scenes/GameHud.h"
#include "scenes/LevelArt.h"
#include "scenes/PlayField.h"
#include "scenes/SkillButtons.h"

using namespace engine;
using F = PlayField;

namespace {

constexpr Color kGold = Color::Hex(0xFFC61A);
constexpr Color kPill = Color::Hex(0x141A3E, 0.9f);

// The texts that change after building. Build passes stage, score and best to the controller and
// fills the two captions itself.
struct Hud {
  Handle<UiText> stage, score, scoreCaption, best, bestCaption;
};

// The score under its caption in the middle of the HUD's row of buttons (GameHud), centred on the
// screen between the counters and the sight; under that row, the best score in a pill on the left,
// with the star that stands for a record, and the floor in a pill on the right.
Hud BuildTopBar(Transform* canvas) {
  // Half the screen is 540 wide and the counters end at 160 + 250 = 410, so with a margin of 10
  // there are 120 free on each side: a width of 240. Moving the counters in GameHud means changing
  // the 410 here.
  constexpr float kScoreWidth = 2 * (540 - 410 - 10);  // centred, clear of the counters' right edge
  constexpr float kBandHeight = GameHud::kSecondRowTop - GameHud::kBandBottom;
  constexpr Vector2 kPillSize{300, kBandHeight};
  Hud hud;
  RectTransform* caption =
      F::UiObject("TxtScoreCaption", canvas, {0.5f, 1}, {0, GameHud::kTopRowTop}, {kScoreWidth, 32});
  // Left empty because the translated caption comes from the controller, which does not exist yet.
  hud.scoreCaption = F::AddUiText(caption->gameObject(), "", 28, Color::Hex(0xAFC3F0));
  RectTransform* score = F::UiObject("TxtScore", canvas, {0.5f, 1}, {0, GameHud::kTopRowTop - 32}, {kScoreWidth, 86});
  hud.score = F::AddUiText(score->gameObject(), "0", 76, Color::white());

  RectTransform* best = F::UiObject("Best", canvas, {0, 1}, {36, GameHud::kSecondRowTop}, kPillSize);
  // Half the band's height, so the pill keeps round ends when the band changes.
  F::AddUiImage(best->gameObject(), {}, kPill)->cornerRadius = kBandHeight / 2;
  RectTransform* icon = F::UiObject("Crown", &best->transform(), {0, 0.5f}, {18, 2}, {72, 72});
  F::AddUiImage(icon->gameObject(), LevelArt::Star(true), Color::white())->preserveAspect = true;
  RectTransform* bestCaption = F::UiObject("TxtBest", &best->transform(), {0.5f, 1}, {40, -6}, {190, 30});
  hud.bestCaption = F::AddUiText(bestCaption->gameObject(), "", 26, kGold);
  RectTransform* bestScore = F::UiObject("BestScore", &best->transform(), {0.5f, 0}, {40, 6}, {200, 46});
  hud.best = F::AddUiText(bestScore->gameObject(), "0", 40, Color::white());

  RectTransform* floor = F::UiObject("Floor", canvas, {1, 1}, {-36, GameHud::kSecondRowTop}, kPillSize);
  F::AddUiImage(floor->gameObject(), {}, kPill)->cornerRadius = kBandHeight / 2;
  RectTransform* stage = F::UiObject("TxtStage", &floor->transform(), {0.5f, 0.5f}, {0, 0}, {270, 70});
  hud.stage = F::AddUiText(stage->gameObject(), "", 44, F::kLabelColor);
  return hud;
}

}  // namespace

void EndlessScene::Register() { SceneManager::RegisterScene(kName, kBuildIndex, &EndlessScene::Build); }

void EndlessScene::Build(Scene&) {
  const F::World world = F::BuildWorld();

  GameObject* hudRoot = GameObject::Create("HudCanvas");
  hudRoot->AddComponent<Canvas>();
  const Hud hud = BuildTopBar(&hudRoot->transform());
  const F::BoosterBar bar = F::BuildBoosterBar(&hudRoot->transform());
  // The buttons hang under the booster bar's groups, so they appear and vanish with the group they
  // belong to.
  SkillButtons::BuildVolleyButtons(&bar.comeBackGroup->transform());
  SkillButtons::BuildAdButton(&bar.shootGroup->transform());
  const EndPanels::Panels panels = EndPanels::Build(*world.loss, world.warning);
  // With false the mission button and the extra-balls item are left out, and the sight moves to
  // the right edge.
  const GameHud::Parts hudParts = GameHud::Build(&hudRoot->transform(), &bar.shootGroup->transform(), false);
  F::KeepClearOfBanner(*hudRoot);

  BoxCollider2D* searchBox = F::BuildControllerHolder("GameEndless");
  // The function captures locals of Build by reference, so it must run during this call and must
  // not be kept.
  auto* controller = searchBox->gameObject().AddComponent<GameEndless>([&](GameEndless& c) {
    F::WireController(c, world, searchBox, hud.stage, hud.score, bar, panels.endgame, panels.continueOffer);
    c.bestScore = hud.best;
  });
  // The captions speak the player's language once the controller has its texts.
  hud.bestCaption->text = controller->bestTxt;
  hud.scoreCaption->text = controller->scoreTxt;
  F::BindPlayArea(controller);
  SkillButtons::Bind(*controller, bar.shootGroup.get(), bar.comeBackGroup.get(), nullptr);
  // The controller's type picks the overload that sets the HUD's gameEndless field.
  GameHud::Wire(hudParts, *controller, panels.endgame, panels.continueOffer);
}
