/*
 * Reports the open progress dialogs as JSON and lets the driver press their buttons. Every query
 * looks the dialogs up afresh through OpenMission and OpenDayAward, so the state answer and the
 * open condition agree on what counts as open. The state is read from the widgets themselves, and
 * a missing widget gives null instead of an error. Operations check their arguments first and
 * raise DriverError when these are unusable or name no cell. Pages and tabs are numbered from 1
 * towards the driver.
 */
#include "app/ProgressDriverHooks.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/CounterCopyJson.h"
#include "app/DriverConditions.h"
#include "app/DriverError.h"
#include "app/DriverHookParts.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/BackDeviceGame.h"
#include "screens/CellAchievement.h"
#include "screens/CellMission.h"
#include "screens/CellPager.h"
#include "screens/EffectGold.h"
#include "screens/UIDayAward.h"
#include "screens/UIMission.h"

using nlohmann::json;

namespace {

using driver_hooks::RegisterOps;
using driver_hooks::Shown;
using driver_hooks::SpriteName;

// Null means that the label does not exist, which the driver can tell apart from a label with an
// empty text.
template <class T>
json Text(const engine::Handle<T>& label) {
  return label ? json(label->text) : json();
}

json Interactable(const engine::Handle<engine::Button>& button) {
  return button ? json(button->interactable) : json();
}

// The bar's progress is reported as its current width, not as a fraction.
json Bar(const engine::Handle<engine::RectTransform>& bar) { return bar ? json(bar->size().x) : json(); }

// Serves mission and achievement cells alike, since both have these members under the same names.
// "shown" is whether the cell is active in the scene, while "page" is whether the pager counts it
// on its current page; without a pager "page" is false.
template <class Cell>
json CellLook(const Cell& cell, const CellPager* pager) {
  return {{"Title", Text(cell.Title)},
          {"Desc", Text(cell.Desc)},
          {"Award", Text(cell.Award)},
          {"JinduTxt", Text(cell.JinduTxt)},
          {"BtnTxt", Text(cell.BtnTxt)},
          {"button", SpriteName(cell.BtnImg)},
          {"nums", cell.state.Nums},
          {"award", cell.state.Award},
          {"bar", Bar(cell.jinduImg)},
          {"shown", cell.gameObject().activeInHierarchy()},
          {"page", pager && pager->OnPageShown(cell.gameObject())}};
}

// The pager counts from 0 and the driver from 1, so the first of three pages reads as page 1 of 3.
json Pages(const engine::Handle<CellPager>& pager) {
  if (!pager) return nullptr;
  return {{"page", pager->page() + 1}, {"pages", pager->pages()}, {"label", Text(pager->label)}};
}

json MissionState(const UIMission& d) {
  json missions = json::array();
  // A cell on its way out may still be in the list; it is left out so that the driver sees only
  // missions that remain. ClaimMission applies the same test, so every id listed here can also be
  // claimed.
  for (const auto& cell : d.missionCells)
    if (cell && !cell->gameObject().IsDestroying()) {
      json look = CellLook(*cell, d.missionPager.get());
      look["id"] = cell->cfg.Id;
      missions.push_back(look);
    }
  json achievements = json::array();
  for (const auto& cell : d.achieveCells)
    if (cell) {
      json look = CellLook(*cell, d.achievePager.get());
      look["type"] = cell->cfg.TypeId;
      // The tier's Id is null while the cell has no tier information.
      look["tier"] = cell->info ? json(cell->info->Id) : json();
      look["canAward"] = cell->canAward;
      achievements.push_back(look);
    }
  // The tab is worked out from the view that is really active, beside the dialog's own tabid, so a
  // mismatch between the two can be seen. The first view wins if both are active, and 0 means
  // neither is.
  const int tab = d.tab1View && d.tab1View->activeSelf() ? 1 : d.tab2View && d.tab2View->activeSelf() ? 2 : 0;
  return {{"tabid", d.tabid},
          {"tab", tab},
          {"labels",
           {{"titleTxt", Text(d.titleTxt)},
            {"tab1Txt", Text(d.tab1Txt)},
            {"tab2Txt", Text(d.tab2Txt)},
            {"completeNum", Text(d.completeNum)},
            {"mClaimAll", Text(d.mClaimAll)},
            {"aCompleteNum", Text(d.aCompleteNum)},
            {"aClaimAll", Text(d.aClaimAll)},
            {"NoMissionTxt", Text(d.NoMissionTxt)}}},
          {"tabs", {{"tab1Img", SpriteName(d.tab1Img)}, {"tab2Img", SpriteName(d.tab2Img)}}},
          {"allDone", Shown(d.AllCmpMission)},
          {"counters", CounterCopyJson::Of(d.star, d.goldText)},
          {"missions", {{"pages", Pages(d.missionPager)}, {"cells", missions}}},
          {"achievements", {{"pages", Pages(d.achievePager)}, {"cells", achievements}}}};
}

// The dialog is found by its object's name, so renaming that object makes it read as closed. One
// that is already being destroyed counts as closed too.
UIDayAward* OpenDayAward() {
  engine::GameObject* root = engine::GameObject::Find("UIDayAward");
  auto* dialog = root ? root->GetComponent<UIDayAward>() : nullptr;
  return dialog && !root->IsDestroying() ? dialog : nullptr;
}

json DayAwardState(const UIDayAward& d) {
  return {{"labels",
           {{"Title", Text(d.Title)},
            {"Award", Text(d.Award)},
            {"AdAward", Text(d.AdAward)},
            {"GoldNum", Text(d.GoldNum)},
            {"ItemNum", Text(d.ItemNum)}}},
          {"item", SpriteName(d.ItemImg)},
          {"buttons", {{"BtnAward", Interactable(d.awardButton)}, {"BtnAdAward", Interactable(d.adAwardButton)}}},
          {"due", UIDayAward::Due()},
          {"counters", CounterCopyJson::Of(d.star, d.goldText)}};
}

// The instance can still be set while its object is being destroyed, hence the second test.
UIMission* OpenMission() {
  UIMission* dialog = UIMission::instance.get();
  return dialog && !dialog->gameObject().IsDestroying() ? dialog : nullptr;
}

// The whole key is null when neither dialog is open; with one open, the other's entry is null.
json DialogsState() {
  const UIMission* mission = OpenMission();
  const UIDayAward* dayAward = OpenDayAward();
  if (!mission && !dayAward) return nullptr;
  return {{"mission", mission ? MissionState(*mission) : json()},
          {"dayaward", dayAward ? DayAwardState(*dayAward) : json()}};
}

// The type must be a JSON integer: 2 passes, while 2.0, "2" and a missing name raise the error
// that tells the caller what to send.
int IntArg(const json& args, const char* name) {
  if (!args.is_object() || !args.contains(name) || !args[name].is_number_integer())
    throw DriverError(std::string("wants {\"") + name + "\": a whole number}");
  return args[name].get<int>();
}

// Turns the driver's tab number into that tab's pager, whichever tab is on screen. A dialog that
// lacks the pager gives the same error as a wrong number, so callers can use the reference without
// a test.
CellPager& PagerOf(UIMission& d, const json& args) {
  const int tab = IntArg(args, "tab");
  CellPager* pager = tab == 1 ? d.missionPager.get() : tab == 2 ? d.achievePager.get() : nullptr;
  if (!pager) throw DriverError("\"tab\" is 1 (missions) or 2 (achievements)");
  return *pager;
}

void RegisterMissionOps() {
  RegisterOps<UIMission>("UIMission", {{"MissionClaimAllBtnClick", &UIMission::MissionClaimAllBtnClick},
                                       {"AchieveClaimAllBtnClick", &UIMission::AchieveClaimAllBtnClick},
                                       {"CloseBtnClick", &UIMission::CloseBtnClick}});
  DriverOps::Register<UIMission>("UIMission", "TabBtnClick",
                                 [](UIMission& d, const json& args) { d.TabBtnClick(IntArg(args, "index")); });
  // Presses the button of the first live cell with this id, through the same method as a real
  // click. The return leaves the loop at once, which matters because a click may change the list
  // being walked; the throw is reached only when nothing matched.
  DriverOps::Register<UIMission>("UIMission", "ClaimMission", [](UIMission& d, const json& args) {
    const int id = IntArg(args, "id");
    for (const auto& cell : d.missionCells)
      if (cell && !cell->gameObject().IsDestroying() && cell->cfg.Id == id) return cell->BtnClick();
    throw DriverError("no mission cell " + std::to_string(id) + " in the list");
  });
  // Achievements are addressed by their type, the "type" of the state answer, and not by the Id of
  // the tier shown.
  DriverOps::Register<UIMission>("UIMission", "ClaimAchievement", [](UIMission& d, const json& args) {
    const int type = IntArg(args, "type");
    for (const auto& cell : d.achieveCells)
      if (cell && cell->cfg.TypeId == type) return cell->BtnClick();
    throw DriverError("no achievement cell " + std::to_string(type) + " in the list");
  });
  // Answers with the page reached, counted from 1 as in the state answer, so the caller can see
  // where the pager ended up.
  DriverOps::Register<UIMission>("UIMission", "NextPage", [](UIMission& d, const json& args) {
    CellPager& pager = PagerOf(d, args);
    pager.Next();
    return pager.page() + 1;
  });
  DriverOps::Register<UIMission>("UIMission", "PreviousPage", [](UIMission& d, const json& args) {
    CellPager& pager = PagerOf(d, args);
    pager.Previous();
    return pager.page() + 1;
  });
  // The cells' own click is registered under their class names as well, beside the lookups by id
  // and type above.
  RegisterOps<CellMission>("CellMission", {{"BtnClick", &CellMission::BtnClick}});
  RegisterOps<CellAchievement>("CellAchievement", {{"BtnClick", &CellAchievement::BtnClick}});
}

void RegisterDayAwardOps() {
  RegisterOps<UIDayAward>("UIDayAward", {{"AwardBtnClick", &UIDayAward::AwardBtnClick},
                                         {"AdAwardBtnClick", &UIDayAward::AdAwardBtnClick},
                                         {"OnClose", &UIDayAward::OnClose}});
}

}  // namespace

// A name other than these two is answered with false, not with an error.
bool ProgressDriverHooks::DialogOpen(const std::string& name) {
  if (name == "mission") return OpenMission() != nullptr;
  if (name == "dayaward") return OpenDayAward() != nullptr;
  return false;
}

// The functions are only stored here; no dialog has to exist yet, because each one looks for its
// dialog when it is called.
void ProgressDriverHooks::Register() {
  DriverState::Register("dialogs", &DialogsState);
  RegisterMissionOps();
  RegisterDayAwardOps();
}
