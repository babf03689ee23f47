/*
 * Routes each back key press to a single action, chosen by the shared status and by whether a
 * dialog is open. Without an exit confirmation attached, the key does nothing here.
 */
#include "screens/BackDeviceStart.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "feedback/ClosableDialog.h"
#include "play/SelectLevel.h"
#include "player/GameData.h"
#include "screens/OutGame.h"

int BackDeviceStart::status = BackDeviceStart::kNone;

// The status is static and outlives the scene, so each new menu resets it.
void BackDeviceStart::Awake() { status = kNone; }

void BackDeviceStart::Start() {
  const GameData* data = GameData::instance.get();
  if (data && data->playerData && data->playerData->LevelInfo)
    SelectLevel::levelUnlock = data->playerData->LevelInfo->LevelUnlock;
}

void BackDeviceStart::Update() {
  if (!engine::Input::GetBackKeyDown() || !outGame) return;
  if (status == kNone) {
    if (ClosableDialog* dialog = ClosableDialog::TopIn(gameObject())) {
      dialog->CloseBtnClick();
      // Returning here keeps one press from also opening the exit confirmation.
      return;
    }
    outGame->gameObject().SetActive(true);
    status = kExitConfirm;
  } else {
    outGame->ButtonNo();
  }
}
