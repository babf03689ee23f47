#pragma once
// The level fixture for the dialogs opened inside the HUD (the shop, the item dialog, the
// settings and the language dialog): the player's coins set by the test, the dialogs' part of the
// driver's state, and the HUD's openers as a player presses them.
#include <string>

#include "HudFixture.h"
#include "player/GameData.h"

class DialogFixture : public HudFixture {
 protected:
  static constexpr const char* kCounters = "HudCanvas/GroupCounters";
  static constexpr const char* kAimAssist = "HudCanvas/BtnAimAssist";
  static constexpr const char* kAddBalls = "HudCanvas/BtnAddBalls";

  static void SetGolds(int golds) {
    GameData::instance->playerData->Golds = golds;
    GameData::instance->SavePlayerData();
  }
  int Golds() const { return Player()["Golds"]; }

  /// Every open dialog, outer ones first (empty when none is open).
  Json Dialogs() const {
    const Json dialogs = driver.State()["dialog_stack"];
    return dialogs.is_null() ? Json::array() : dialogs;
  }
  /// The innermost open dialog of class name, or null.
  Json Dialog(const std::string& name) const {
    Json found;
    for (const Json& d : Dialogs())
      if (d["dialog"] == name) found = d;
    return found;
  }
  /// A press of a HUD opener or a dialog's button, then the frame in which the new dialog starts.
  void Press(const std::string& button) {
    driver.Click(button);
    driver.Frames(1);
  }
  /// Opens a dialog inside the HUD as the menu would; it starts in the next frame.
  void Open(const Json& args) {
    driver.Call("GameHud", "OpenDialog", args);
    driver.Frames(1);
  }
  Json Call(const std::string& object, const std::string& op, const Json& args = nullptr) {
    return driver.Call(object, op, args);
  }
};
