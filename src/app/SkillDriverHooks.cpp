#include "app/SkillDriverHooks.h"

#include <nlohmann/json.hpp>

#include "app/DriverError.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/PlayController.h"
#include "player/GameData.h"

using nlohmann::json;

namespace {

const char* const kBoosters[Configure::GOODS_MAX_COUNT] = {"bomb", "multiple", "landmine"};

// A badge of a booster button: its text, and whether it shows on its button (its own flag and,
// for the price, its holder's), whether or not the buttons are offered now; null when missing.
json Badge(const engine::Handle<engine::GameObject>& object, bool inHolder) {
  if (!object) return nullptr;
  const auto* text = object->GetComponent<engine::UiText>();
  const engine::Transform* holder = object->transform().parent();
  const bool shown = object->activeSelf() && (!inHolder || !holder || holder->gameObject().activeSelf());
  return {{"text", text ? json(text->text) : json()}, {"shown", shown}};
}

// Each booster's badges, and whether its button is on screen now.
template <class C>
json Badges(const C& c) {
  json out = json::array();
  for (int i = 0; i < Configure::GOODS_MAX_COUNT; ++i) {
    const engine::Transform* button = c.goodsCountObject[i] ? c.goodsCountObject[i]->transform().parent() : nullptr;
    out.push_back({{"name", kBoosters[i]},
                   {"offered", button && button->gameObject().activeInHierarchy()},
                   {"count", Badge(c.goodsCountObject[i], false)},
                   {"price", Badge(c.goodsPriceObject[i], true)}});
  }
  return out;
}

template <class C>
json SkillStateOf(const C& c) {
  const MsgPlayer* record =
      GameData::instance && GameData::instance->playerData ? &*GameData::instance->playerData : nullptr;
  return {{"badges", Badges(c)},
          {"goodsCount", record ? json(record->GoodsCount) : json()},
          {"golds", record ? json(record->Golds) : json()},
          {"goodsPrice", Configure::goodsPrice},
          {"undoPrice", C::kUndoPrice},
          {"isSkill", C::isSkill}};
}

// The running mode's controller, as the mode flag names it.
json SkillState() {
  if (Configure::EndlessMode) return GameEndless::instane ? SkillStateOf(*GameEndless::instane) : json();
  return GameControll::instane ? SkillStateOf(*GameControll::instane) : json();
}

// The recall button passes false; {"isUndo": true} calls the balls home as undo does.
template <class C>
void Recall(C& c, const json& args) {
  bool isUndo = false;
  if (args.is_object() && args.contains("isUndo")) {
    if (!args["isUndo"].is_boolean()) throw DriverError("ButtonBallComeBack wants args {\"isUndo\": true|false}");
    isUndo = args["isUndo"].get<bool>();
  }
  c.ButtonBallComeBack(isUndo);
}

template <class C>
void RegisterOps(const char* className) {
  const std::pair<const char*, void (C::*)()> ops[] = {
      {"ButtonBomb", &C::ButtonBomb},
      {"ButtonMultiple", &C::ButtonMultiple},
      {"ButtonLandmine", &C::ButtonLandmine},
      {"UnDo", &C::UnDo},
      {"ButtonPlayAdAddedBall", &C::ButtonPlayAdAddedBall},
      {"ClearThree", &C::ClearThree},
  };
  for (const auto& [name, op] : ops) DriverOps::Register<C>(className, name, [op](C& c) { (c.*op)(); });
  DriverOps::Register<C>(className, "ButtonBallComeBack", [](C& c, const json& args) { Recall(c, args); });
}

}  // namespace

void SkillDriverHooks::Register() {
  DriverState::Register("skill", &SkillState);
  RegisterOps<GameControll>("GameControll");
  RegisterOps<GameEndless>("GameEndless");
}
