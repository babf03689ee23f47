/*
 * Enabling the panel sets the back-key status and the captions; ButtonNo resets the status and
 * hides the panel, and ButtonYes goes on to QuitGame. QuitGame is static and uses no panel, so
 * other ways out can share it.
 */
#include "screens/OutGame.h"

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "player/GameData.h"
#include "screens/BackDeviceStart.h"

namespace {

void SetText(const engine::Handle<engine::UiText>& label, const std::string& text) {
  // text is both the table key and the fallback shown when there is no Configure.
  if (label) label->text = Configure::instance ? Configure::instance->GetLanguageTxt(text) : text;
}

void PlayButtonSound() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
}

}  // namespace

void OutGame::OnEnable() {
  BackDeviceStart::status = BackDeviceStart::kExitConfirm;
  SetText(Title, "Do you want to exit?");
  SetText(YesTxt, "Yes");
  SetText(NoTxt, "No");
}

void OutGame::ButtonNo() {
  PlayButtonSound();
  BackDeviceStart::status = BackDeviceStart::kNone;
  gameObject().SetActive(false);
}

void OutGame::ButtonYes() {
  PlayButtonSound();
  QuitGame();
}

void OutGame::QuitGame() {
  // The system may end the process as soon as the game asks to quit: the record is on disk first.
  if (GameData* data = GameData::instance.get(); data && data->playerData) {
    // Without a loaded record both calls are skipped, and the request to quit still goes out.
    data->SavePlayerData();
    GameData::FlushSave();
  }
  engine::Engine::RequestQuit();
}
