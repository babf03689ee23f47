/*
 * Reports the panels shown at the end of a game and registers their buttons as driver operations.
 * ScenePanels finds both panels afresh for each state answer or condition test, so no scene object
 * is held between calls. EndPanelsState builds its JSON from the component on each panel, while
 * the conditions test just the panel objects and the shared win flag. OpenPanel, ShowsWin and
 * AddPanelLabels instead work on panels their caller passes in.
 */
#include "app/EndPanelsDriverHooks.h"

#include <string>

#include "app/DriverConditions.h"
#include "app/DriverError.h"
#include "app/DriverHookParts.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "app/PlayStateJson.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/CheckGameEndFail.h"
#include "play/ControlContinue.h"
#include "play/ControlEndgame.h"
#include "play/EffectStar.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/SelectLevel.h"
#include "player/GameData.h"
#include "screens/UIRate.h"

using nlohmann::json;
using J = PlayStateJson;

namespace {

using driver_hooks::Shown;

// Borrowed pointers, meant for use within one call; null when the scene has no such panel.
struct Panels {
  const engine::GameObject* endgame = nullptr;
  const engine::GameObject* continueOffer = nullptr;
};

// The panels of the running play scene, through its mode controller.
Panels ScenePanels() {
  // The endless controller is asked first; with neither controller running, both pointers stay
  // null.
  if (const GameEndless* e = GameEndless::instane.get()) return {e->panelEndgame.get(), e->panelContinue.get()};
  if (const GameControll* c = GameControll::instane.get()) return {c->panelEndgame.get(), c->panelContinue.get()};
  return {};
}

bool IsOpen(const engine::GameObject* panel) { return panel && panel->activeInHierarchy(); }

// Builds the offer's entry whether or not it is open; "open" tells the two apart. A missing
// countdown image gives a null "fill", so it cannot be mistaken for a fill of 0.
json ContinueState(const ControlContinue& offer) {
  json labels = json::object();
  EndPanelsDriverHooks::AddPanelLabels(labels, &offer.gameObject());
  return {{"open", offer.gameObject().activeInHierarchy()},
          {"timeBuyRuby", offer.timeBuyRuby},
          {"timeBuyRubyStart", offer.timeBuyRubyStart},
          {"fill", offer.imgTimeRun ? json(offer.imgTimeRun->fillAmount) : json()},
          {"labels", labels}};
}

// Each star icon of the panel: lit or not.
json StarsLit(const ControlEndgame& panel) {
  json stars = json::array();
  // A star counts as lit when its image uses the same texture object as starOn. A missing star or
  // image adds null, so the positions still match effectStar.
  for (const auto& star : panel.effectStar)
    stars.push_back(star && star->img ? json(star->img->sprite.texture == star->starOn.texture) : json());
  return stars;
}

const UIRate* OpenRate(const ControlEndgame& panel) { return panel.gameObject().GetComponentInChildren<UIRate>(); }

json RateState(const UIRate& rate) {
  json labels = json::object();
  for (const auto* label : {&rate.Title, &rate.Desc1, &rate.Desc2, &rate.GoBtn}) J::AddLabel(labels, *label);
  return {{"labels", labels}};
}

json EndgameState(const ControlEndgame& panel) {
  json labels = json::object();
  EndPanelsDriverHooks::AddPanelLabels(labels, &panel.gameObject());
  const UIRate* rate = OpenRate(panel);
  // win is static, so it is reported even while the panel is closed; read it together with "open".
  return {{"open", panel.gameObject().activeInHierarchy()},
          {"win", ControlEndgame::win},
          {"isShowRate", panel.isShowRate},
          {"unitStar", panel.unitStar},
          {"stars", StarsLit(panel)},
          {"animStatus", Shown(panel.animStatus)},
          {"buttons",
           {{"ButNext", Shown(panel.butNext)}, {"ButReplay", Shown(panel.butReplay)}, {"BtnAd", Shown(panel.btnAd)}}},
          {"labels", labels},
          {"rate", rate ? RateState(*rate) : json()}};
}

json EndPanelsState() {
  const Panels panels = ScenePanels();
  // A null result makes DriverState::Fill leave the key out. With just one panel present, the key
  // appears and the other panel's entry is null.
  if (!panels.endgame && !panels.continueOffer) return nullptr;
  const auto* offer = panels.continueOffer ? panels.continueOffer->GetComponent<ControlContinue>() : nullptr;
  const auto* result = panels.endgame ? panels.endgame->GetComponent<ControlEndgame>() : nullptr;
  return {{"continue", offer ? ContinueState(*offer) : json()},
          {"result", result ? EndgameState(*result) : json()},
          {"checkWatchedVideos", CheckGameEndFail::checkWatchedVideos},
          {"playGameNum", GameData::instance ? json(GameData::instance->playGameNum) : json()},
          {"levelUnlock", SelectLevel::levelUnlock}};
}

// "result" holds while the result panel is open; "result:win" and "result:lose" also ask what it shows.
bool ResultShows(const std::string& argument) {
  const engine::GameObject* panel = ScenePanels().endgame;
  // A closed panel answers before the argument is looked at, so a word other than win or lose
  // throws only while the panel is open.
  if (!IsOpen(panel)) return false;
  if (argument.empty()) return true;
  if (argument == "win") return ControlEndgame::win;
  if (argument == "lose") return !ControlEndgame::win;
  throw DriverError("result takes no argument, \"win\" or \"lose\", not \"" + argument + "\"");
}

void RegisterOps() {
  const std::pair<const char*, void (ControlContinue::*)()> offerOps[] = {
      {"ButtonContinue", &ControlContinue::ButtonContinue}, {"ButtonClose", &ControlContinue::ButtonClose}};
  // Each lambda copies its member pointer, so the operation stays usable after the local array is
  // gone.
  for (const auto& [name, op] : offerOps)
    DriverOps::Register<ControlContinue>("ControlContinue", name, [op](ControlContinue& o) { (o.*op)(); });
  const std::pair<const char*, void (ControlEndgame::*)()> resultOps[] = {
      {"ButtonClose", &ControlEndgame::ButtonClose},
      {"ButtonRetry", &ControlEndgame::ButtonRetry},
      {"ButtonNext", &ControlEndgame::ButtonNext},
      {"ButtonPlayAd", &ControlEndgame::ButtonPlayAd}};
  for (const auto& [name, op] : resultOps)
    DriverOps::Register<ControlEndgame>("ControlEndgame", name, [op](ControlEndgame& p) { (p.*op)(); });
  DriverOps::Register<UIRate>("UIRate", "RateBtnClick", [](UIRate& r) { r.RateBtnClick(); });
  DriverOps::Register<UIRate>("UIRate", "CloseBtnClick", [](UIRate& r) { r.CloseBtnClick(); });
}

}  // namespace

const engine::GameObject* EndPanelsDriverHooks::OpenPanel(const engine::Handle<engine::GameObject>& endgame,
                                                          const engine::Handle<engine::GameObject>& continueOffer) {
  // The result panel takes precedence if both are open.
  if (IsOpen(endgame.get())) return endgame.get();
  if (IsOpen(continueOffer.get())) return continueOffer.get();
  return nullptr;
}

// The component test matters because win is static: a panel without ControlEndgame gives false
// whatever the flag holds. Openness is not tested here, so pass a panel that OpenPanel returned.
bool EndPanelsDriverHooks::ShowsWin(const engine::GameObject* panel) {
  return panel && panel->GetComponent<ControlEndgame>() && ControlEndgame::win;
}

// Picks the texts by the component found on the panel, so callers need not say which panel they
// pass. It does not test whether the panel is open: the state answer calls it for closed panels
// too.
void EndPanelsDriverHooks::AddPanelLabels(json& labels, const engine::GameObject* panel) {
  if (!panel) return;
  if (const auto* offer = panel->GetComponent<ControlContinue>()) {
    for (const auto* label :
         {&offer->Title, &offer->txtClearThree, &offer->txtStarNumber, &offer->txtGoldNumber, &offer->txtTime})
      J::AddLabel(labels, *label);
  }
  if (const auto* result = panel->GetComponent<ControlEndgame>()) {
    for (const auto* label :
         {&result->txtStage, &result->txtInfo, &result->txtScore, &result->txtBestScore, &result->txtLevelScore,
          &result->txtLevelBest, &result->txtStarNumber, &result->txtGoldNumber, &result->btnAdTxt})
      J::AddLabel(labels, *label);
  }
}

// The conditions look the panels up on each test, so they can be registered before a play scene
// exists.
void EndPanelsDriverHooks::Register() {
  DriverConditions::Register("continue_offer", "the continue offer is open (a lost game, before its second chance)",
                             [](const std::string&) { return IsOpen(ScenePanels().continueOffer); });
  DriverConditions::Register("result", "the result panel is open; \"result:win\" or \"result:lose\": and shows that",
                             &ResultShows);
  DriverState::Register("end_panels", &EndPanelsState);
  RegisterOps();
}
