/*
 * Shows the driver the main menu and lets it press the menu's buttons. MenuState collects the
 * labels, pictures, open dialogs and exit question from MainScript::instance, and gives null when
 * there is no menu. The "menu_dialog" condition reads the same OpenDialogs list as the state, so a
 * "path" seen there can be waited for as it stands. Operations without arguments are registered in
 * one table, while OnPlayButtonPressed has its own function because it may take a level.
 */
#include "app/MenuDriverHooks.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/DriverConditions.h"
#include "app/DriverHookParts.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "app/PlayStateJson.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/GameControll.h"
#include "screens/BackDeviceStart.h"
#include "screens/MainScript.h"
#include "screens/OutGame.h"

using nlohmann::json;
using J = PlayStateJson;

namespace {

using driver_hooks::RegisterOps;
using driver_hooks::SpriteName;

// Labels are keyed in two ways: by a name given here, or by AddLabel, which receives only the
// label. A missing counter or caption leaves its key out, so clients should not count on a fixed
// set.
json Labels(const MainScript& menu) {
  json labels = json::object();
  // The counters' numbers are both called "Text" (the dialogs look for that name), so they are
  // listed by their fields.
  if (menu.GoldTxt) labels["GoldTxt"] = menu.GoldTxt->text;
  if (menu.StarTxt) labels["StarTxt"] = menu.StarTxt->text;
  // Pointers to the fields, so the handles are not copied into the array.
  const engine::Handle<engine::UiText>* named[] = {&menu.AddBallsTxt, &menu.AimAssistTxt};
  for (const auto* label : named) J::AddLabel(labels, *label);
  // Each key repeats the field's name, which keeps the answer independent of what the text objects
  // are called in the scene. A new caption needs only a new pair here.
  const std::pair<const char*, const engine::Handle<engine::UiText>*> captions[] = {
      {"BtnShop", &menu.BtnShop},           {"BtnTheme", &menu.BtnTheme},
      {"BtnChallenge", &menu.BtnChallenge}, {"BtnBattle", &menu.BtnBattle},
      {"BtnHundred", &menu.BtnHundred},     {"BtnReceive", &menu.BtnReceive},
      {"BtnTask", &menu.BtnTask},           {"BtnAchievement", &menu.BtnAchievement},
      {"BtnRate", &menu.BtnRate},           {"BtnMoreGame", &menu.BtnMoreGame},
      {"TxtStage", &menu.TxtStage},         {"TxtBest", &menu.TxtBest}};
  // The first dereference reaches the handle, which is tested before the text behind it is read.
  for (const auto& [name, label] : captions)
    if (*label) labels[name] = (*label)->text;
  return labels;
}

// The exit question is reached through the BackDeviceStart on the menu's own object. If that
// component or its outGame is missing, the question is reported as closed.
json ExitState(const MainScript& menu) {
  const auto* back = menu.gameObject().GetComponent<BackDeviceStart>();
  const OutGame* exit = back ? back->outGame.get() : nullptr;
  json labels = json::object();
  // True only when exit is not null, so the label loop needs no check of its own. While the
  // question is closed "labels" stays an empty object, not null.
  const bool open = exit && exit->gameObject().activeInHierarchy();
  if (open)
    for (const auto* label : {&exit->Title, &exit->YesTxt, &exit->NoTxt}) J::AddLabel(labels, *label);
  // The status is a static member and is therefore reported even when the component was not found.
  return {{"open", open}, {"status", BackDeviceStart::status}, {"labels", labels}};
}

json MenuState() {
  const MainScript* menu = MainScript::instance.get();
  if (!menu) return nullptr;
  json dialogs = json::array();
  // Keeps the order OpenDialogs gives. An entry's root must still exist here, since its object
  // name is read.
  for (const MainScript::OpenedDialog& d : menu->OpenDialogs())
    dialogs.push_back({{"path", d.path}, {"name", d.root->name()}});
  const json pictures = {{"AddBallsImg", SpriteName(menu->AddBallsImg)},
                         {"AimAssistImg", SpriteName(menu->AimAssistImg)}};
  // "redPoint" is null when the menu has no such object, and otherwise that object's own active
  // flag, regardless of its parents.
  return {{"labels", Labels(*menu)},
          {"pictures", pictures},
          {"redPoint", menu->RedPoint ? json(menu->RedPoint->activeSelf()) : json()},
          {"missionTabId", menu->missionTabId},
          {"dialogs", dialogs},
          {"exit", ExitState(*menu)}};
}

}  // namespace

void MenuDriverHooks::Register() {
  // The match is on the full resource path, not the object's name: "menu_dialog:Prefab/shop" can
  // hold, "menu_dialog:shop" cannot match that dialog. Without a menu the condition is false
  // rather than an error, so it can be waited on before the menu has started.
  DriverConditions::Register("menu_dialog",
                             "\"menu_dialog:PATH\": the menu's dialog of that resource is open "
                             "(Prefab/dayaward, Prefab/shop, ...)",
                             [](const std::string& path) {
                               const MainScript* menu = MainScript::instance.get();
                               if (!menu) return false;
                               for (const MainScript::OpenedDialog& d : menu->OpenDialogs())
                                 if (d.path == path) return true;
                               return false;
                             });
  DriverState::Register("menu", &MenuState);
  // The entries are plain member pointers and carry no arguments; an operation that reads some is
  // registered through DriverOps::Register, as below.
  RegisterOps<MainScript>("MainScript", {{"Init", &MainScript::Init},
                                         {"RefreshNum", &MainScript::RefreshNum},
                                         {"RefreshRedPoint", &MainScript::RefreshRedPoint},
                                         {"AwardBtnClick", &MainScript::AwardBtnClick},
                                         {"MissionBtnClick", &MainScript::MissionBtnClick},
                                         {"AchievementBtnClick", &MainScript::AchievementBtnClick},
                                         {"ShopBtnClick", &MainScript::ShopBtnClick},
                                         {"ThemeBtnClick", &MainScript::ThemeBtnClick},
                                         {"AddBallsBtnClick", &MainScript::AddBallsBtnClick},
                                         {"AimAssistBtnClick", &MainScript::AimAssistBtnClick},
                                         {"SettingBtnClick", &MainScript::SettingBtnClick},
                                         {"RateBtnClick", &MainScript::RateBtnClick},
                                         {"RankBtnClick", &MainScript::RankBtnClick},
                                         {"MoreGameBtnClick", &MainScript::MoreGameBtnClick},
                                         {"PlayBtnClick", &MainScript::PlayBtnClick},
                                         {"OpenEndlessGame", &MainScript::OpenEndlessGame}});
  // {"level": N} chooses the level first, as the level select does; without it the level stays
  // the one chosen last (0: the player record's).
  DriverOps::Register<MainScript>("MainScript", "OnPlayButtonPressed", [](MainScript& m, const json& args) {
    // Must come before the call, which then starts from the chosen level. The value is static and
    // outlives this operation, so {"level": 5} followed by a call without a level leaves 5 in
    // place unless the game changes it. A "level" that is not a number makes get<int> throw, and
    // the button is then not pressed.
    if (args.is_object() && args.contains("level")) GameControll::levelPlaying = args.at("level").get<int>();
    m.OnPlayButtonPressed();
  });
  // The answers to the exit question that ExitState reports; "exit.open" in the menu state shows
  // when it is up.
  RegisterOps<OutGame>("OutGame", {{"ButtonYes", &OutGame::ButtonYes}, {"ButtonNo", &OutGame::ButtonNo}});
}
