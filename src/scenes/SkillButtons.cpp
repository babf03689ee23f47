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
#include "play/PlayUndo.h"
#include "scenes/LevelArt.h"
#include "scenes/SkillArt.h"
#include "screens/AdOfferButton.h"
#include "services/admob.h"

using namespace engine;

namespace {

const Color kButtonColor = Color::Hex(0x3A4690);
const Color kOutline = Color::Hex(0x0A0E24, 0.9f);
constexpr float kButtonSize = 150;

RectTransform* UiObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
  auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->Place(anchor, at, size);
  return rect;
}

UiText* AddLabel(GameObject& o, const std::string& text, float size, Color color) {
  auto* t = o.AddComponent<UiText>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->weight = FontWeight::Bold;
  t->outlineWidth = size * 0.06f;
  t->outlineColor = kOutline;
  return t;
}

// A button whose bottom-left corner is at x along the group's bottom edge, level with the boosters.
RectTransform* BuildButton(Transform* group, const std::string& name, const Sprite& icon, float x) {
  RectTransform* button = UiObject(name, group, {0, 0}, {x, 24}, {kButtonSize, kButtonSize});
  auto* image = button->gameObject().AddComponent<UiImage>();
  image->sprite = LevelArt::Button();
  image->color = kButtonColor;
  image->raycastTarget = true;
  button->gameObject().AddComponent<Button>();
  auto* picture = UiObject("Icon", &button->transform(), {0.5f, 0.5f}, {0, 6}, {96, 96})->gameObject().AddComponent<UiImage>();
  picture->sprite = icon;
  picture->preserveAspect = true;
  return button;
}

// The button's click runs op on the controller while it lives; a missing button logs once.
template <class C, class Op>
void BindClick(GameObject* group, const std::string& name, Handle<C> controller, Op op) {
  Transform* found = group ? group->transform().Find(name) : nullptr;
  Button* button = found ? found->gameObject().GetComponent<Button>() : nullptr;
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
  RectTransform* price = UiObject("Price", &undo->transform(), {0.5f, 0}, {0, 6}, {120, 44});
  auto* back = price->gameObject().AddComponent<UiImage>();
  back->color = Color::Hex(0x141A3E, 0.9f);
  back->cornerRadius = 22;
  AddLabel(price->gameObject(), std::to_string(PlayUndo<GameControll>::kPrice), 30, Color::Hex(0xFFC61A));
}

void SkillButtons::BuildAdButton(Transform* shootGroup) {
  // Narrower than the boosters, so that it keeps clear of the landmine and of the edge.
  RectTransform* button = UiObject("ButtonPlayAdAddedBall", shootGroup, {0.5f, 0}, {456, 24}, {120, kButtonSize});
  auto* image = button->gameObject().AddComponent<UiImage>();
  image->sprite = LevelArt::Button();
  image->color = Color::Hex(0x2FD37A);
  image->raycastTarget = true;
  button->gameObject().AddComponent<Button>();
  button->gameObject().AddComponent<AdOfferButton>()->adUnitId = admob::ItemADUnitId;
  RectTransform* label = UiObject("Label", &button->transform(), {0.5f, 0.5f}, {0, 16}, {110, 70});
  AddLabel(label->gameObject(), "+30", 44, Color::white());
  RectTransform* caption = UiObject("Free", &button->transform(), {0.5f, 0}, {0, 14}, {110, 40});
  const std::string free = Configure::instance ? Configure::instance->GetLanguageTxt("Free") : "Free";
  AddLabel(caption->gameObject(), free, 28, Color::white());
}

template <class C>
void SkillButtons::Bind(C& controller, GameObject* shootGroup, GameObject* comeBackGroup, GameObject* adOffer) {
  const Handle<C> c(&controller);
  BindClick(shootGroup, "ButtonBomb", c, [](C& g) { g.ButtonBomb(); });
  BindClick(shootGroup, "ButtonMultiple", c, [](C& g) { g.ButtonMultiple(); });
  BindClick(shootGroup, "ButtonLandmine", c, [](C& g) { g.ButtonLandmine(); });
  BindClick(comeBackGroup, "ButtonBallComeBack", c, [](C& g) { g.ButtonBallComeBack(false); });
  BindClick(comeBackGroup, "ButtonUnDo", c, [](C& g) { g.UnDo(); });
  if (shootGroup && shootGroup->transform().Find("ButtonPlayAdAddedBall"))
    BindClick(shootGroup, "ButtonPlayAdAddedBall", c, [](C& g) { g.ButtonPlayAdAddedBall(); });
  if (!adOffer) return;
  Button* offer = adOffer->GetComponent<Button>();
  if (!offer) offer = adOffer->AddComponent<Button>();
  offer->onClick.AddListener([c] {
    if (c) c->ButtonPlayAdAddedBall();
  });
}

template void SkillButtons::Bind<GameControll>(GameControll&, GameObject*, GameObject*, GameObject*);
template void SkillButtons::Bind<GameEndless>(GameEndless&, GameObject*, GameObject*, GameObject*);
