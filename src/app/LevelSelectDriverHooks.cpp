/*
 * Reports the level select to the driver and lets it scroll, tap and close it, and opens dialog
 * templates inside a canvas. SelectState finds the screen by object name instead of through a
 * scene's controller, so it works wherever that screen is open and gives null elsewhere. The
 * operations receive their component as an argument, check the JSON arguments and throw
 * DriverError when these do not fit. Operations that scroll answer with the position read back
 * afterwards.
 */
#include "app/LevelSelectDriverHooks.h"

#include <algorithm>
#include <string>

#include "app/DriverError.h"
#include "app/DriverOps.h"
#include "app/DriverState.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "feedback/GameManager.h"
#include "play/SelectLevel.h"
#include "screens/UILevelSelect.h"

using nlohmann::json;

namespace {

const UILevelSelect* OpenSelect() {
  const engine::GameObject* object = engine::GameObject::Find("LevelSelect");
  return object ? object->GetComponent<UILevelSelect>() : nullptr;
}

// Looks at the object's own flag only, so a lock or highlight counts as shown even if a parent is
// hidden.
bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

// A star can be active yet unlit, so its texture is compared with the lit one. With three active
// stars of which two carry the starOn texture, the result is 2.
int LitStars(const SelectLevel& cell) {
  int lit = 0;
  for (const auto& star : cell.stars)
    if (star && star->gameObject().activeSelf() && star->sprite.texture == cell.starOn.texture) ++lit;
  return lit;
}

json CellState(const SelectLevel& cell) {
  return {{"level", cell.level},
          {"locked", Shown(cell.imgLock)},
          {"stars", LitStars(cell)},
          {"highlighted", Shown(cell.effect)},
          {"button", cell.button && cell.button->IsInteractable()}};
}

json SelectState() {
  const UILevelSelect* select = OpenSelect();
  if (!select) return nullptr;
  const engine::ScrollRect* scroll = select->scrollRect.get();
  json cells = json::array();
  // "cellObjects" counts the whole list while "cells" holds the visible ones: 30 objects with 12
  // in view give 30 and an array of 12.
  const std::vector<SelectLevel*> all = select->Cells();
  for (const SelectLevel* cell : all)
    if (select->IsVisible(*cell)) cells.push_back(CellState(*cell));
  // Sorted by level so that the answer does not depend on the order in which Cells() returns the
  // objects.
  std::sort(cells.begin(), cells.end(), [](const json& a, const json& b) { return a["level"] < b["level"]; });
  return {{"levels", select->levelCount()},
          {"levelUnlock", SelectLevel::levelUnlock},
          {"scroll", scroll ? json(scroll->scrollPosition()) : json()},
          {"maxScroll", scroll ? json(scroll->maxScroll()) : json()},
          {"velocity", scroll ? json(scroll->velocity()) : json()},
          {"cellObjects", static_cast<int>(all.size())},
          {"loading", select->gameObject().transform().Find("PanelLoading") &&
                          select->gameObject().transform().Find("PanelLoading")->gameObject().activeSelf()},
          {"cells", cells}};
}

// Only JSON integers pass: 3 is accepted, while 3.0 and "3" throw. The argument's name goes into
// the message.
int IntArg(const json& args, const char* name) {
  if (!args.is_object() || !args.contains(name) || !args[name].is_number_integer())
    throw DriverError(std::string("this operation takes {\"") + name + "\": a whole number}");
  return args[name].get<int>();
}

// "level" wins when both keys are given, and "position" is then ignored.
void ScrollTo(UILevelSelect& select, const json& args) {
  if (args.is_object() && args.contains("level")) {
    select.ScrollToLevel(IntArg(args, "level"));
    return;
  }
  if (!args.is_object() || !args.contains("position") || !args["position"].is_number())
    throw DriverError("ScrollTo takes {\"position\": canvas units} or {\"level\": N}");
  // Without a scroll rect nothing moves, and the registered operation answers null.
  if (select.scrollRect) select.scrollRect->SetScrollPosition(args["position"].get<float>());
}

}  // namespace

void LevelSelectDriverHooks::Register() {
  DriverState::Register("level_select", [] { return SelectState(); });
  DriverOps::Register<UILevelSelect>("UILevelSelect", "ScrollTo", [](UILevelSelect& s, const json& args) {
    ScrollTo(s, args);
    return s.scrollRect ? json(s.scrollRect->scrollPosition()) : json();
  });
  DriverOps::Register<UILevelSelect>("UILevelSelect", "TapLevel", [](UILevelSelect& s, const json& args) {
    return s.TapLevel(IntArg(args, "level"));
  });
  DriverOps::Register<UILevelSelect>("UILevelSelect", "CloseBtnClick", [](UILevelSelect& s) { s.CloseBtnClick(); });
  // Registered on Canvas because the canvas's own object is what ShowUI receives beside the path.
  DriverOps::Register<engine::Canvas>("Canvas", "ShowUI", [](engine::Canvas& canvas, const json& args) {
    if (!args.is_object() || !args.contains("path") || !args["path"].is_string())
      throw DriverError("ShowUI takes {\"path\": \"Prefab/...\"}");
    const std::string path = args["path"].get<std::string>();
    engine::GameObject* ui = GameManager::getInstance()->ShowUI(path, &canvas.gameObject());
    // Checked before the name is read: a null result becomes an error answer naming the path.
    if (!ui) throw DriverError("no dialog template " + path + " in this build");
    return ui->name();
  });
}
