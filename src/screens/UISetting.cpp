/*
 * Shows the stored settings as captions and on/off pictures and passes clicks on to the sound,
 * language, rating and cloud code. A login click sets IsLogin and starts a sign-in; the cloud's
 * OnSignedIn event, subscribed to in Awake, later reaches ChangeLoginState, which turns the
 * switches on. Signing out turns them off at once, with no event to wait for.
 */
#include "screens/UISetting.h"

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/GameManager.h"
#include "feedback/SoundSwitch.h"
#include "platform/AppVersion.h"
#include "play/ControlEndgame.h"
#include "player/GameData.h"
#include "screens/DialogFill.h"
#include "screens/UILanguage.h"
#include "services/GooglePlayGame.h"

engine::Handle<UISetting> UISetting::instance;

UISetting* UISetting::Open(engine::GameObject* parent) {
  engine::GameObject* ui = GameManager::getInstance()->ShowUI(kPrefab, parent);
  return ui ? ui->GetComponent<UISetting>() : nullptr;
}

void UISetting::Awake() {
  instance = this;
  // The cloud service says when a sign-in succeeds; the switches follow only then.
  if (GooglePlayGame::instance)
    signedInListener_ = GooglePlayGame::instance->OnSignedIn.AddListener([self = engine::Handle<UISetting>(this)] {
      // The listener holds a handle, so an event that arrives after the dialog is gone does
      // nothing.
      if (self) self->ChangeLoginState();
    });
}

void UISetting::OnDestroy() {
  // The id stays 0 when Awake found no cloud service, and then there is nothing to remove.
  if (signedInListener_ && GooglePlayGame::instance)
    GooglePlayGame::instance->OnSignedIn.RemoveListener(signedInListener_);
  if (instance.get() == this) instance.reset();
}

void UISetting::Start() {
  Init();
  GameData* data = GameData::instance.get();
  DialogFill::Picture(soundImg, !data || data->IsPlayAudio() ? kOn : kOff);
  // The live service decides; the stored flag counts only when no service object exists.
  ShowCloud(GooglePlayGame::instance ? GooglePlayGame::instance->IsSignedIn() : data && data->IsUseGooglePlay());
}

void UISetting::Init() {
  DialogFill::TrText(title, "Setting");
  DialogFill::TrText(language, "Language");
  DialogFill::Text(languageName,
                   UILanguage::LanguageName(Configure::instance ? Configure::instance->GetLanguage() : 0));
  DialogFill::TrText(sound, "Sound");
  DialogFill::TrText(cloudsync, "Cloud Sync");
  // Our own cloud service, not a phone platform's: the player signs in where the game syncs.
  DialogFill::TrText(googlelogin, "Cloud Login");
  DialogFill::TrText(rateus, "Rate Us");
  DialogFill::Text(version, "version:" + platform::AppVersion::Text());
}

// Init sets texts only, so it can run again after a language change without disturbing the
// switches.
void UISetting::Retitle() { Init(); }

void UISetting::LanguageBtnClick() { GameManager::getInstance()->ShowUI(UILanguage::kPrefab, &gameObject()); }

void UISetting::SoundBtnClick() {
  GameData* data = GameData::instance.get();
  if (!data) return;
  // Worked out once and given to the picture, the stored setting and the process's switch, so that
  // the three agree.
  const bool on = !data->IsPlayAudio();
  DialogFill::Picture(soundImg, on ? kOn : kOff);
  data->SetPlayAudio(on ? 1 : 0);
  SoundSwitch::sound = on;
  SoundSwitch::ApplySound();
}

void UISetting::GooglePlayLoginBtnClick() {
  GooglePlayGame* cloud = GooglePlayGame::instance.get();
  if (!cloud) {
    engine::Log::Warning("cloud: this process has no cloud service, so there is no sign-in");
    return;
  }
  if (cloud->IsSignedIn()) {
    ShowCloud(false);
    cloud->SignOut();
    return;
  }
  // Set before SignIn, so a success reported during that call already finds it.
  IsLogin = true;
  cloud->SignIn();
}

// The fallback runs only when not signed in, so it cannot reach the login handler's sign-out
// branch.
void UISetting::CloudSyncBtnClick() {
  GooglePlayGame* cloud = GooglePlayGame::instance.get();
  if (cloud && cloud->IsSignedIn())
    cloud->ShowSelectUI();
  else
    GooglePlayLoginBtnClick();
}

void UISetting::ChangeLoginState() {
  // Sign-ins started elsewhere, such as the service's own at startup, are ignored here.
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
