/*
 * Gives the driver a JSON picture of the dialogs that are open and lets it press their buttons.
 * OpenDialogs walks the live object tree and DialogJson turns each dialog component it meets into
 * JSON, with one helper for each class. Both the dialog_stack state and the dialog condition rest
 * on that walk, so they agree on which of these dialogs are open. Nothing is cached: each query
 * reads the components as they are at that moment. The operations call the dialogs' own handlers
 * directly.
 */
#include "app/DialogsDriverHooks.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CounterCopyJson.h"
#include "app/DriverConditions.h"
#include "app/DriverError.h"
#include "app/DriverHookParts.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "app/PlayStateJson.h"
#include "app/ProgressDriverHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/GameManager.h"
#include "feedback/SoundSwitch.h"
#include "play/BackDeviceGame.h"
#include "screens/CellShopBall.h"
#include "screens/DialogFill.h"
#include "screens/UIBuyItem.h"
#include "screens/UILanguage.h"
#include "screens/UIRate.h"
#include "screens/UISetting.h"
#include "screens/UIShop.h"

using nlohmann::json;
using J = PlayStateJson;

namespace {

using driver_hooks::Shown;

// An empty path is reported as null, so a reader never has to tell an empty string from a missing
// picture.
json Picture(const engine::Handle<engine::UiImage>& image) {
  const std::string path = DialogFill::PicturePath(image.get());
  return path.empty() ? json() : json(path);
}

// Null means the label is not there, while an empty string means it is there and shows nothing.
json Text(const engine::Handle<engine::UiText>& label) { return label ? json(label->text) : json(); }

// The order decides: a cell that is both used and owned reports used. For a cell that is neither,
// GetType 4 gives price and any other value gives locked.
std::string CellState(const CellShopBall& cell) {
  if (cell.IsUsed()) return "used";
  if (cell.IsOwned()) return "owned";
  return cell.cfg.GetType == 4 ? "price" : "locked";
}

// The shown field follows the whole parent chain, but originalShown looks only at the label
// object's own flag. It can therefore be true while the cell itself is hidden.
json CellJson(const CellShopBall& cell) {
  return {{"id", cell.cfg.BallId},
          {"object", cell.gameObject().name()},
          {"shown", cell.gameObject().activeInHierarchy()},
          {"state", CellState(cell)},
          {"pic", Picture(cell.Pic)},
          {"button", Picture(cell.BtnImg)},
          {"goldIcon", Shown(cell.GoldIcon)},
          {"offIcon", Shown(cell.OffIcon)},
          {"originalShown", cell.OriginalVal ? json(cell.OriginalVal->gameObject().activeSelf()) : json()},
          {"labels",
           {{"Name", Text(cell.Name)},
            {"Desc1Name", Text(cell.Desc1Name)},
            {"Desc1", Text(cell.Desc1)},
            {"Desc2Name", Text(cell.Desc2Name)},
            {"Desc2", Text(cell.Desc2)},
            {"BtnTxt", Text(cell.BtnTxt)},
            {"OffTxt", Text(cell.OffTxt)},
            {"OriginalVal", Text(cell.OriginalVal)}}}};
}

json ShopJson(const UIShop& shop) {
  json tabs = json::array(), cells = json::array();
  for (const auto& tab : shop.tabList) tabs.push_back(Picture(tab));
  for (const CellShopBall* cell : shop.Cells()) cells.push_back(CellJson(*cell));
  // The free coins button has no handle of its own here; it is found by going up from the Cost1
  // label. Without the label or a Button above it, interactable is null.
  const auto* free = shop.Cost1 ? shop.Cost1->gameObject().GetComponentInParent<engine::Button>() : nullptr;
  // The views array has two entries whatever the length of viewList. With one view in the list,
  // the second entry is made from an empty handle instead of reading past the end.
  return {{"tab", shop.tabid},
          {"tabs", tabs},
          {"views",
           {Shown(shop.viewList.empty() ? engine::Handle<engine::GameObject>() : shop.viewList[0]),
            Shown(shop.viewList.size() < 2 ? engine::Handle<engine::GameObject>() : shop.viewList[1])}},
          {"page", shop.page},
          {"pages", shop.PageCount()},
          {"counters", CounterCopyJson::Of(shop.star, shop.goldText)},
          {"freeCoins",
           {{"interactable", free ? json(free->interactable) : json()}, {"amount", Text(shop.shopGoldAmount)}}},
          {"labels",
           {{"Title", Text(shop.Title)},
            {"TabTxt1", Text(shop.TabTxt1)},
            {"TabTxt2", Text(shop.TabTxt2)},
            {"Cost1", Text(shop.Cost1)},
            {"Caption", Text(shop.shopGoldCaption)},
            {"TxtPage", Text(shop.pageTxt)}}},
          {"cells", cells}};
}

json BuyItemJson(const UIBuyItem& item) {
  return {{"item", item.ItemId},
          {"icon", Picture(item.Icon)},
          {"counters", CounterCopyJson::Of(item.star, item.goldText)},
          {"labels",
           {{"Title", Text(item.Title)},
            {"Name", Text(item.Name)},
            {"Desc1", Text(item.Desc1)},
            {"Limit", Text(item.Limit)},
            {"BtnTxt", Text(item.BtnTxt)},
            {"PriceTxt", Text(item.PriceTxt)}}}};
}

json SettingJson(const UISetting& setting) {
  // The outer sound value is the static switch of SoundSwitch, while the one under labels is the
  // text of the dialog's label. Comparing it with the soundImg picture shows whether the dialog
  // has followed the switch.
  return {{"IsLogin", setting.IsLogin},
          {"sound", SoundSwitch::sound},
          {"switches",
           {{"soundImg", Picture(setting.soundImg)},
            {"cloudSyncImg", Picture(setting.cloudSyncImg)},
            {"googlePlayImg", Picture(setting.googlePlayImg)}}},
          {"labels",
           {{"title", Text(setting.title)},
            {"language", Text(setting.language)},
            {"languageName", Text(setting.languageName)},
            {"sound", Text(setting.sound)},
            {"cloudsync", Text(setting.cloudsync)},
            {"googlelogin", Text(setting.googlelogin)},
            {"rateus", Text(setting.rateus)},
            {"version", Text(setting.version)}}}};
}

json LanguageJson(const UILanguage& language) {
  // checked holds the indices of the active marks, so three marks with only the last one active
  // give [2]. names keeps one entry for each label, null where a handle is empty, so its positions
  // match language.names.
  json checked = json::array(), names = json::array();
  for (size_t i = 0; i < language.choses.size(); ++i)
    if (language.choses[i] && language.choses[i]->activeSelf()) checked.push_back(i);
  for (const auto& name : language.names) names.push_back(Text(name));
  return {{"title", Text(language.title)}, {"checked", checked}, {"names", names}};
}

json RateJson(const UIRate& rate) {
  json labels = json::object();
  // Loops over pointers because a braced list of the handles themselves would copy each one.
  for (const auto* label : {&rate.Title, &rate.Desc1, &rate.Desc2, &rate.GoBtn}) J::AddLabel(labels, *label);
  return {{"labels", labels}};
}

// What one open dialog shows, with its class and path; null for other components.
json DialogJson(const engine::Component& c) {
  // The first class that fits ends the chain, so a component yields at most one entry. The dialog
  // string set in each branch is the one that the dialog condition compares, so a new dialog class
  // needs a branch here before the state or the condition can see it.
  json d;
  if (const auto* shop = dynamic_cast<const UIShop*>(&c))
    d = ShopJson(*shop), d["dialog"] = "UIShop";
  else if (const auto* item = dynamic_cast<const UIBuyItem*>(&c))
    d = BuyItemJson(*item), d["dialog"] = "UIBuyItem";
  else if (const auto* s = dynamic_cast<const UISetting*>(&c))
    d = SettingJson(*s), d["dialog"] = "UISetting";
  else if (const auto* l = dynamic_cast<const UILanguage*>(&c))
    d = LanguageJson(*l), d["dialog"] = "UILanguage";
  else if (const auto* rate = dynamic_cast<const UIRate*>(&c))
    d = RateJson(*rate), d["dialog"] = "UIRate";
  else
    return nullptr;
  d["path"] = c.gameObject().Path();
  return d;
}

// Every open dialog of the running scenes, outer ones before those opened inside them.
json OpenDialogs() {
  json dialogs = json::array();
  // A std::function, because the lambda has to call itself by name. An inactive or dying object
  // ends the walk there, and its whole subtree is left out with it.
  std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    for (const auto& c : o.components())
      if (json d = DialogJson(*c); !d.is_null()) dialogs.push_back(std::move(d));
    for (engine::Transform* child : o.transform().children()) walk(child->gameObject());
  };
  // Dialogs in the persistent scene come after all those of the active scene, whatever is drawn on
  // top.
  for (engine::Scene* scene : {&engine::SceneManager::GetActiveScene(), &engine::SceneManager::PersistentScene()})
    for (engine::GameObject* root : scene->GetRootGameObjects()) walk(*root);
  return dialogs;
}

// Answers null instead of an empty array when no dialog is open.
json DialogsState() {
  json dialogs = OpenDialogs();
  return dialogs.empty() ? json() : dialogs;
}

// Accepts only JSON integers: 2 passes, while 2.0 and "2" throw, as does a missing name or args
// that are not an object. The callers can use the result without further type checks.
int IntArg(const json& args, const char* name) {
  if (!args.is_object() || !args.contains(name) || !args[name].is_number_integer())
    throw DriverError(std::string("wants {\"") + name + "\": N}");
  return args[name].get<int>();
}

// Opens a dialog by its template inside the HUD, as the menu will: the shop on a tab, the item
// dialog for an item, any other by its path alone.
json OpenInHud(BackDeviceGame& hud, const json& args) {
  // Args that are not an object, or that have no path, leave this empty and end in the error
  // below. The later reads of tab and item are reached only with a path, so args is known to be an
  // object there.
  const std::string path = args.is_object() && args.contains("path") ? args["path"].get<std::string>() : "";
  engine::GameObject* opened = nullptr;
  if (path == UIShop::kPrefab) {
    // A missing tab falls back to the balls tab, but a tab of the wrong type throws.
    const int tab = args.contains("tab") ? IntArg(args, "tab") : UIShop::kTabBalls;
    if (UIShop* shop = UIShop::Open(&hud.gameObject(), tab, hud.StarObject, hud.GoldObject))
      opened = &shop->gameObject();
  } else if (path == UIBuyItem::kPrefab) {
    // Without an item the dialog opens for kAddBalls. Like the shop, it is given the HUD's star
    // and gold objects, the counters it copies from its opener.
    const std::string item = args.contains("item") ? args["item"].get<std::string>() : UIBuyItem::kAddBalls;
    if (UIBuyItem* d = UIBuyItem::Open(&hud.gameObject(), item, hud.StarObject, hud.GoldObject))
      opened = &d->gameObject();
  } else if (!path.empty()) {
    opened = GameManager::getInstance()->ShowUI(path, &hud.gameObject());
  } else {
    throw DriverError("wants {\"path\": \"Prefab/...\"}");
  }
  // An opener that returned null leads to a null answer, not to an error, so a caller that needs
  // the dialog has to check the result.
  return opened ? json(opened->Path()) : json();
}

// Each entry ties a component class and an operation name to a callable that takes the component,
// plus the JSON args where the operation needs them. The names are what a driver call has to
// spell, so renaming one breaks the scripts that use it.
void RegisterOps() {
  DriverOps::Register<BackDeviceGame>("BackDeviceGame", "OpenDialog", &OpenInHud);
  DriverOps::Register<BackDeviceGame>("BackDeviceGame", "ShopForCoins", [](BackDeviceGame& h) { h.ShopForCoins(); });
  DriverOps::Register<UIShop>("UIShop", "TabBtnClick",
                              [](UIShop& s, const json& a) { s.TabBtnClick(IntArg(a, "index")); });
  DriverOps::Register<UIShop>("UIShop", "BuyBtnClick",
                              [](UIShop& s, const json& a) { s.BuyBtnClick(IntArg(a, "idx")); });
  DriverOps::Register<UIShop>("UIShop", "RefreshBall", [](UIShop& s) { s.RefreshBall(); });
  DriverOps::Register<UIShop>("UIShop", "NextPage", [](UIShop& s) { s.NextPage(); });
  DriverOps::Register<UIShop>("UIShop", "PreviousPage", [](UIShop& s) { s.PreviousPage(); });
  DriverOps::Register<UIShop>("UIShop", "CloseBtnClick", [](UIShop& s) { s.CloseBtnClick(); });
  // The skin cell of a ball id, pressed; answers the cell as it shows afterwards.
  DriverOps::Register<UIShop>("UIShop", "BallBtnClick", [](UIShop& s, const json& a) {
    const int id = IntArg(a, "id");
    // Only the first cell with the id is pressed. The return inside the loop means the iteration
    // does not go on after BtnClick has run, and the answer is read from the same cell after the
    // press.
    for (CellShopBall* cell : s.Cells())
      if (cell->cfg.BallId == id) {
        cell->BtnClick();
        return CellJson(*cell);
      }
    throw DriverError("the shop has no skin " + std::to_string(id));
  });
  DriverOps::Register<CellShopBall>("CellShopBall", "BtnClick", [](CellShopBall& c) { c.BtnClick(); });
  DriverOps::Register<UIBuyItem>("UIBuyItem", "BuyBtnClick", [](UIBuyItem& i) { i.BuyBtnClick(); });
  DriverOps::Register<UIBuyItem>("UIBuyItem", "CloseBtnClick", [](UIBuyItem& i) { i.CloseBtnClick(); });
  // These handlers all have the same signature, so a table of member pointers replaces seven
  // nearly equal lambdas. Another handler without arguments needs only a row here.
  const std::pair<const char*, void (UISetting::*)()> settingOps[] = {
      {"LanguageBtnClick", &UISetting::LanguageBtnClick},
      {"SoundBtnClick", &UISetting::SoundBtnClick},
      {"GooglePlayLoginBtnClick", &UISetting::GooglePlayLoginBtnClick},
      {"CloudSyncBtnClick", &UISetting::CloudSyncBtnClick},
      {"ChangeLoginState", &UISetting::ChangeLoginState},
      {"RateBtnClick", &UISetting::RateBtnClick},
      {"CloseBtnClick", &UISetting::CloseBtnClick}};
  // op is captured by value because the table is local to this function, while the registered
  // callables are used after it has returned.
  for (const auto& [name, op] : settingOps)
    DriverOps::Register<UISetting>("UISetting", name, [op](UISetting& s) { (s.*op)(); });
  DriverOps::Register<UILanguage>("UILanguage", "LanguageBtnClick",
                                  [](UILanguage& l, const json& a) { l.LanguageBtnClick(IntArg(a, "index")); });
  DriverOps::Register<UILanguage>("UILanguage", "CloseBtnClick", [](UILanguage& l) { l.CloseBtnClick(); });
}

}  // namespace

void DialogsDriverHooks::Register() {
  DriverConditions::Register("dialog",
                             "\"dialog:NAME\": the progress dialog NAME (mission, dayaward) or a dialog of class NAME "
                             "(UIShop, UIBuyItem, UISetting, UILanguage, UIRate) is open",
                             [](const std::string& name) {
                               // The progress dialogs are asked first, and a match there saves the
                               // walk. Otherwise the full JSON of every open dialog is built just
                               // to compare names, and Driver::Until repeats that before each
                               // frame it waits. The comparison is exact, so "uishop" does not
                               // match UIShop.
                               if (ProgressDriverHooks::DialogOpen(name)) return true;
                               for (const json& d : OpenDialogs())
                                 if (d["dialog"] == name) return true;
                               return false;
                             });
  DriverState::Register("dialog_stack", &DialogsState);
  RegisterOps();
}
