#include "screens/UISetting.h"

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "platform/AppVersion.h"
#include "play/ControlEndgame.h"
#include "screens/DialogFill.h"
#include "screens/GameManager.h"
#include "screens/SettingPause.h"
#include "screens/UILanguage.h"

engine::Handle<UISetting> UISetting::instance;

UISetting* UISetting::Open(engine::GameObject* parent) {
  engine::GameObject* ui = GameManager::getInstance()->ShowUI(kPrefab, parent);
  return ui ? ui->GetComponent<UISetting>() : nullptr;
}

void UISetting::Awake() { instance = this; }

void UISetting::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void UISetting::Start() {
  Init();
  GameData* data = GameData::instance.get();
  DialogFill::Picture(soundImg, !data || data->IsPlayAudio() ? kOn : kOff);
  ShowCloud(data && data->IsUseGooglePlay());
}

void UISetting::Init() {
  DialogFill::TrText(title, "Setting");
  DialogFill::TrText(language, "Language");
  DialogFill::Text(languageName, UILanguage::LanguageName(GameData::instance ? GameData::instance->GetLanguage() : 0));
  DialogFill::TrText(sound, "Sound");
  DialogFill::TrText(cloudsync, "Cloud Sync");
  // Our own cloud service, not a phone platform's: the player signs in where the game syncs.
  DialogFill::TrText(googlelogin, "Cloud Login");
  DialogFill::TrText(rateus, "Rate Us");
  DialogFill::Text(version, "version:" + platform::AppVersion::Text());
}

void UISetting::Retitle() { Init(); }

void UISetting::LanguageBtnClick() { GameManager::getInstance()->ShowUI(UILanguage::kPrefab, &gameObject()); }

void UISetting::SoundBtnClick() {
  GameData* data = GameData::instance.get();
  if (!data) return;
  const bool on = !data->IsPlayAudio();
  DialogFill::Picture(soundImg, on ? kOn : kOff);
  data->SetPlayAudio(on ? 1 : 0);
  SettingPause::sound = on;
  SettingPause::ApplySound();
}

void UISetting::GooglePlayLoginBtnClick() {
  GameData* data = GameData::instance.get();
  if (!data) return;
  if (data->IsUseGooglePlay()) {
    ShowCloud(false);
    data->SetUseGooglePlay(0);
    engine::Log::Info("cloud: signed out");
    return;
  }
  IsLogin = true;
  engine::Log::Info("cloud: sign-in is not available in this build; cloud sync stays off");
}

void UISetting::ChangeLoginState() {
  if (!IsLogin) return;
  IsLogin = false;
  ShowCloud(true);
}

void UISetting::ShowCloud(bool on) {
  DialogFill::Picture(googlePlayImg, on ? kOn : kOff);
  DialogFill::Picture(cloudSyncImg, on ? kOn : kOff);
}

void UISetting::RateBtnClick() { GameManager::getInstance()->ShowUI(ControlEndgame::ratePrefab, &gameObject()); }

void UISetting::CloseBtnClick() { engine::GameObject::Destroy(&gameObject()); }
