/*
 * Runs the leave-to-menu question on top of the pause panel. Enabling it claims the back key's
 * status and fills in the texts; No hands the status back to the pause panel, while Yes clears the
 * board and loads the menu.
 */
#include "screens/BackToMenu.h"

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "play/BackDeviceGame.h"
#include "play/ObjectPoolerManager.h"

namespace {

void SetText(const engine::Handle<engine::UiText>& label, const std::string& text) {
  // The English text doubles as the translation key and is shown as it is without Configure.
  if (label) label->text = Configure::instance ? Configure::instance->GetLanguageTxt(text) : text;
}

}  // namespace

void BackToMenu::OnEnable() {
  BackDeviceGame::status = BackDeviceGame::kMenuConfirm;
  SetText(Title, "Do you want to exit?");
  SetText(YesTxt, "Yes");
  SetText(NoTxt, "No");
}

void BackToMenu::ButtonNo() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  BackDeviceGame::status = BackDeviceGame::kPause;
  gameObject().SetActive(false);
}

void BackToMenu::ButtonYes() {
  // The time scale is global, so it is restored here instead of being carried into the menu.
  engine::Time::SetTimeScale(1);
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  if (ObjectPoolerManager* pools = ObjectPoolerManager::Instance.get()) {
    pools->OffAllObject();
    // The next play scene lays its board out from the origin.
    pools->transform().SetPosition({0, 0, 0});
  }
  engine::SceneManager::LoadScene(kMenuSceneIndex);
}
