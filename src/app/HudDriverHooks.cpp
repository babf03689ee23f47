/*
 * Gives the driver its window onto the in-game HUD: what it shows, which of its panels are open,
 * and the button handlers that can be called on it. Register only hands functions over; HudState
 * and the "hud_panel" condition do their reading when they are invoked, starting from
 * BackDeviceGame::instance and treating a null instance as no HUD. Both take the open panels from
 * OpenPanels, so a name listed under "panels" in the state is also one the condition accepts. The
 * readers keep nothing between calls and search the HUD's object tree for its panels each time.
 */
#include "app/HudDriverHooks.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/DriverConditions.h"
#include "app/DriverHookParts.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "app/PlayStateJson.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/SoundSwitch.h"
#include "play/BackDeviceGame.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "screens/BackToMenu.h"
#include "screens/BackToRetry.h"
#include "screens/HowtoPlay.h"
#include "screens/PanelSettingMove.h"
#include "screens/SettingPause.h"
#include "screens/SettingStart.h"

using nlohmann::json;
using J = PlayStateJson;

namespace {

using driver_hooks::RegisterOps;
using driver_hooks::Shown;
using driver_hooks::SpriteName;

// A panel that was not found counts as closed, so callers can pass a search result straight in.
// The test is on the whole hierarchy: a panel that is itself active under a hidden parent is not
// open.
bool IsOpen(const engine::Component* panel) { return panel && panel->gameObject().activeInHierarchy(); }

// The HUD's panels are built under its dialog layer, one of each kind.
template <class T>
const T* Panel(const BackDeviceGame& hud) {
  // The result may be nullptr or a panel that is closed, so callers go through IsOpen or a null
  // check before they read its fields.
  return hud.gameObject().GetComponentInChildren<T>(true);
}

// The open HUD panels, back to front.
json OpenPanels(const BackDeviceGame& hud) {
  // Made an array up front so that a HUD with no open panel answers [] and not null.
  json open = json::array();
  // The order here is the order of the answer, so a new panel belongs at its place in the
  // stacking. The names come from the game objects, not from the C++ types.
  const engine::Component* panels[] = {Panel<SettingStart>(hud), Panel<SettingPause>(hud), Panel<BackToRetry>(hud),
                                       Panel<BackToMenu>(hud), Panel<HowtoPlay>(hud)};
  for (const engine::Component* panel : panels)
    if (IsOpen(panel)) open.push_back(panel->gameObject().name());
  return open;
}

// The HUD's own texts go in at the top level, and those of an open panel go into a nested object.
// A closed panel adds no key, so a client must expect the nested objects to come and go.
json Labels(const BackDeviceGame& hud) {
  json labels = json::object();
  for (const auto* label : {&hud.GoldTxt, &hud.StarTxt, &hud.AddBallsTxt, &hud.AimAssistTxt, &hud.MissionNameTxt,
                            &hud.MissionProcTxt, &hud.SeeAdTxt})
    J::AddLabel(labels, *label);
  // IsOpen also rejects nullptr, which is what makes the dereferences in the loop valid.
  if (const SettingPause* pause = Panel<SettingPause>(hud); IsOpen(pause))
    for (const auto* label : {&pause->textTitle, &pause->textSound, &pause->textHowtoPlay, &pause->textRetry,
                              &pause->textMenu, &pause->textContinue})
      J::AddLabel(labels["SettingPause"], *label);
  // The two confirmations have unrelated field lists, so they are cast to their common base to
  // share one loop and told apart again by dynamic_cast below.
  for (const auto* confirmation : {static_cast<const engine::Component*>(Panel<BackToRetry>(hud)),
                                   static_cast<const engine::Component*>(Panel<BackToMenu>(hud))}) {
    if (!IsOpen(confirmation)) continue;
    // The key is the object's name, the same string OpenPanels reports. Indexing inserts the entry
    // if it is new, which is why the closed panels are skipped before this point.
    json& into = labels[confirmation->gameObject().name()];
    if (const auto* retry = dynamic_cast<const BackToRetry*>(confirmation))
      for (const auto* label : {&retry->Title, &retry->YesTxt, &retry->NoTxt}) J::AddLabel(into, *label);
    if (const auto* menu = dynamic_cast<const BackToMenu*>(confirmation))
      for (const auto* label : {&menu->Title, &menu->YesTxt, &menu->NoTxt}) J::AddLabel(into, *label);
  }
  // The drawer's type is SettingStart, but its texts are listed under "PanelSetting", the name the
  // condition's help text gives for it.
  if (const SettingStart* drawer = Panel<SettingStart>(hud); IsOpen(drawer))
    J::AddLabel(labels["PanelSetting"], drawer->textSound);
  return labels;
}

// Also filled in while the panel is closed; "open" tells the two apart. A missing text gives null
// for its field, so the set of keys stays the same.
json HowtoState(const HowtoPlay& howto) {
  return {{"open", IsOpen(&howto)},
          {"page", howto.state},
          {"label", howto.text ? json(howto.text->text) : json()},
          {"caption", howto.textCaption ? json(howto.textCaption->text) : json()},
          {"picture", SpriteName(howto.imgSlide)},
          {"previous", Shown(howto.butPrevious)},
          {"next", Shown(howto.butNext)}};
}

// The level controller's mission button beside the HUD's red point and goal line.
json MissionState(const BackDeviceGame& hud) {
  // These two come from the HUD itself and are present whether or not there is a level controller.
  json mission = {{"redPoint", Shown(hud.RedPoint)}, {"missionTabId", hud.missionTabId}};
  // Without a GameControll or its mission button the keys below are left out rather than set to
  // null, so a client has to test for their presence.
  if (const GameControll* c = GameControll::instane.get(); c && c->btnMission) {
    const auto* button = c->btnMission->GetComponent<engine::Button>();
    mission["button"] = SpriteName(c->btnMission->GetComponent<engine::UiImage>());
    mission["interactable"] = button ? json(button->interactable) : json();
    mission["curAwardTab"] = c->curAwardTab;
    mission["title"] = c->txtMissionTile ? json(c->txtMissionTile->text) : json();
    mission["progress"] = c->txtMission ? json(c->txtMission->text) : json();
  }
  return mission;
}

// Answers JSON null when there is no HUD. Inside the object, "howto" is null only when the panel
// does not exist; a panel that exists but is closed still gives an object with "open" false.
json HudState() {
  const BackDeviceGame* hud = BackDeviceGame::instance.get();
  if (!hud) return nullptr;
  const HowtoPlay* howto = Panel<HowtoPlay>(*hud);
  return {
      {"status", BackDeviceGame::status},
      {"panels", OpenPanels(*hud)},
      {"sound", SoundSwitch::sound},
      {"labels", Labels(*hud)},
      {"pictures", {{"AddBallsImg", SpriteName(hud->AddBallsImg)}, {"AimAssistImg", SpriteName(hud->AimAssistImg)}}},
      {"mission", MissionState(*hud)},
      {"howto", howto ? HowtoState(*howto) : json()}};
}

}  // namespace

void HudDriverHooks::Register() {
  DriverConditions::Register("hud_panel",
                             "\"hud_panel:NAME\": the HUD panel NAME is open (SettingPause, BackToRetry, "
                             "BackToMenu, HowtoPlay, PanelSetting)",
                             [](const std::string& name) {
                               const BackDeviceGame* hud = BackDeviceGame::instance.get();
                               if (!hud) return false;
                               // An exact comparison with the object names. If OpenPanels gives
                               // ["SettingPause"], then "hud_panel:SettingPause" holds and
                               // "hud_panel:settingpause" does not. An unknown name is simply
                               // false, not an error, so a misspelt one looks like a panel that
                               // has not opened.
                               for (const auto& open : OpenPanels(*hud))
                                 if (open == name) return true;
                               return false;
                             });
  DriverState::Register("hud", &HudState);
  // The strings are the operation names the driver looks up, so they are part of its interface: a
  // method can be renamed freely as long as its string here stays the same.
  RegisterOps<BackDeviceGame>("BackDeviceGame", {{"RefreshNum", &BackDeviceGame::RefreshNum},
                                                 {"RefreshRedPoint", &BackDeviceGame::RefreshRedPoint},
                                                 {"AddBallsBtnClick", &BackDeviceGame::AddBallsBtnClick},
                                                 {"AimAssistBtnClick", &BackDeviceGame::AimAssistBtnClick},
                                                 {"ShopBtnClick", &BackDeviceGame::ShopBtnClick},
                                                 {"MissionBtnClick", &BackDeviceGame::MissionBtnClick}});
  RegisterOps<SettingPause>("SettingPause", {{"ButSound", &SettingPause::ButSound},
                                             {"ButHowtoPlay", &SettingPause::ButHowtoPlay},
                                             {"ButRetry", &SettingPause::ButRetry},
                                             {"ButContinue", &SettingPause::ButContinue},
                                             {"ButtonMenu", &SettingPause::ButtonMenu}});
  RegisterOps<BackToMenu>("BackToMenu", {{"ButtonYes", &BackToMenu::ButtonYes}, {"ButtonNo", &BackToMenu::ButtonNo}});
  RegisterOps<BackToRetry>("BackToRetry", {{"ButYes", &BackToRetry::ButYes}, {"ButNo", &BackToRetry::ButNo}});
  RegisterOps<HowtoPlay>("HowtoPlay", {{"ButNext", &HowtoPlay::ButNext},
                                       {"ButPrevious", &HowtoPlay::ButPrevious},
                                       {"ButClose", &HowtoPlay::ButClose}});
  RegisterOps<SettingStart>(
      "SettingStart", {{"ButtonSound", &SettingStart::ButtonSound}, {"ButtonClose", &SettingStart::ButtonClose}});
  RegisterOps<PanelSettingMove>("PanelSettingMove", {{"Move", &PanelSettingMove::Move}});
  // Only the pause button is registered here, because it belongs to the HUD's controls;
  // LevelDriverHooks registers further operations of the same class.
  RegisterOps<GameControll>("GameControll", {{"ButtonPause", &GameControll::ButtonPause}});
  RegisterOps<GameEndless>("GameEndless", {{"ButtonPause", &GameEndless::ButtonPause}});
}
