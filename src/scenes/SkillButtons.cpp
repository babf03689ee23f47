/*
 * Creates the recall, undo and ad buttons and connects their clicks to the mode controller of the
 * scene. The build methods only make objects and name them; Bind looks the buttons up by those
 * same names, so a button must exist before Bind runs and a renamed one loses its click. Each
 * listener holds the controller through a Handle and tests it at the click. The class itself
 * stores nothing.
 */
#include "scenes/SkillButtons.h"

#include <string>

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "scenes/LevelArt.h"
#include "scenes/PlayField.h"
#include "scenes/SkillArt.h"
#include "screens/AdOfferButton.h"
#include "services/admob.h"

using namespace engine;
using F = PlayField;

namespace {

const Color kButtonColor = Color::Hex(0x3A4690);
constexpr float kButtonSize = 150;

// A button whose bottom-left corner is at x along the group's bottom edge, level with the boosters.
RectTransform* BuildButton(Transform* group, const std::string& name, const Sprite& icon, float x) {
  // The anchor {0, 0} is the group's bottom-left corner, and 24 lifts the button off the bottom
  // edge. At a width of 150 the recall button at x 40 ends at 190, which leaves 15 units before
  // the undo button at 205.
  RectTransform* button = F::UiObject(name, group, {0, 0}, {x, 24}, {kButtonSize, kButtonSize});
  F::AddUiImage(button->gameObject(), LevelArt::Button(), kButtonColor, true);
  button->gameObject().AddComponent<Button>();
  auto* picture =
      F::UiObject("Icon", &button->transform(), {0.5f, 0.5f}, {0, 6}, {96, 96})->gameObject().AddComponent<UiImage>();
  picture->sprite = icon;
  picture->preserveAspect = true;
  return button;
}

// The button's click runs op on the controller while it lives; a missing button logs once.
template <class C, class Op>
void BindClick(GameObject* group, const std::string& name, Handle<C> controller, Op op) {
  Transform* found = group ? group->transform().Find(name) : nullptr;
  Button* button = found ? found->gameObject().GetComponent<Button>() : nullptr;
  // One test covers a null group, a missing child and a child without a Button: each leaves button
  // null, so this click is skipped and the other buttons still bind.
  if (!button) {
    Log::Warning("booster controls: no button " + name + " in this scene");
    return;
  }
  button->onClick.AddListener([controller, op] {
    if (controller) op(*controller);
  });
}

}  // namespace

void SkillButtons::BuildVolleyButtons(Transform* comeBackGroup) {
  BuildButton(comeBackGroup, "ButtonBallComeBack", SkillArt::RecallIcon(), 40);
  RectTransform* undo = BuildButton(comeBackGroup, "ButtonUnDo", SkillArt::UndoIcon(), 205);
  RectTransform* price = F::UiObject("Price", &undo->transform(), {0.5f, 0}, {0, 6}, {120, 44});
  auto* back = price->gameObject().AddComponent<UiImage>();
  back->color = Color::Hex(0x141A3E, 0.9f);
  back->cornerRadius = 22;
  F::AddUiText(price->gameObject(), std::to_string(GameControll::kUndoPrice), 30, Color::Hex(0xFFC61A));
}

void SkillButtons::BuildAdButton(Transform* shootGroup) {
  // In the bottom left corner, left of the bomb: the right corner holds the sound drawer's button.
  RectTransform* button = F::UiObject("ButtonPlayAdAddedBall", shootGroup, {0, 0}, {18, 24}, {136, kButtonSize});
  F::AddUiImage(button->gameObject(), LevelArt::Button(), F::kButtonGreen, true);
  button->gameObject().AddComponent<Button>();
  button->gameObject().AddComponent<AdOfferButton>()->adUnitId = admob::ItemADUnitId;
  RectTransform* label = F::UiObject("Label", &button->transform(), {0.5f, 0.5f}, {0, 16}, {126, 70});
  F::AddUiText(label->gameObject(), "+30", 44, Color::white());
  RectTransform* caption = F::UiObject("Free", &button->transform(), {0.5f, 0}, {0, 14}, {128, 40});
  // Read once while the scene is built; without a Configure the caption falls back to the English
  // word.
  const std::string free = Configure::instance ? Configure::instance->GetLanguageTxt("Free") : "Free";
  F::AddUiText(caption->gameObject(), free, 28, Color::white());
}

template <class C>
void SkillButtons::Bind(C& controller, GameObject* shootGroup, GameObject* comeBackGroup, GameObject* adOffer) {
  const Handle<C> c(&controller);
  BindClick(shootGroup, "ButtonBomb", c, [](C& g) { g.ButtonBomb(); });
  BindClick(shootGroup, "ButtonMultiple", c, [](C& g) { g.ButtonMultiple(); });
  BindClick(shootGroup, "ButtonLandmine", c, [](C& g) { g.ButtonLandmine(); });
  BindClick(comeBackGroup, "ButtonBallComeBack", c, [](C& g) { g.ButtonBallComeBack(false); });
  BindClick(comeBackGroup, "ButtonUnDo", c, [](C& g) { g.UnDo(); });
  // The ad button is optional, so it is looked up first; calling BindClick directly would log a
  // warning in a scene built without it.
  if (shootGroup && shootGroup->transform().Find("ButtonPlayAdAddedBall"))
    BindClick(shootGroup, "ButtonPlayAdAddedBall", c, [](C& g) { g.ButtonPlayAdAddedBall(); });
  if (!adOffer) return;
  Button* offer = adOffer->GetComponent<Button>();
  // The offer may be a plain object, so it gets a Button only when it has none.
  if (!offer) offer = adOffer->AddComponent<Button>();
  offer->onClick.AddListener([c] {
    if (c) c->ButtonPlayAdAddedBall();
  });
}

// Bind is defined in this source file, so callers elsewhere can link only against these two
// instantiations; another controller type needs its own line here.
template void SkillButtons::Bind<GameControll>(GameControll&, GameObject*, GameObject*, GameObject*);
template void SkillButtons::Bind<GameEndless>(GameEndless&, GameObject*, GameObject*, GameObject*);
