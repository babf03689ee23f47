/*
 * Fills the pause panel's captions when it is enabled and gives each button its action. How to
 * play, retry and menu each show a further panel and leave this one active; ButContinue alone
 * hides it.
 */
#include "screens/SettingPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "feedback/SoundSwitch.h"
#include "play/BackDeviceGame.h"
#include "player/ScreenBasics.h"

using screen_basics::SetText;
using screen_basics::Tr;

namespace {

void Show(const engine::Handle<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void PlayButton() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
}

}  // namespace

void SettingPause::OnEnable() {
  SetText(textTitle, Tr("Pause"));
  SetText(textHowtoPlay, Tr("How to play"));
  SetText(textMenu, Tr("Menu"));
  SetText(textRetry, Tr("Retry"));
  SetText(textContinue, Tr("Continue"));
  ShowSound();
}

// Reads SoundSwitch::sound afresh instead of keeping a copy, so the picture and the caption agree
// each time the panel opens.
void SettingPause::ShowSound() {
  if (imgSound) imgSound->sprite = SoundSwitch::sound ? soundOn : soundOff;
  SetText(textSound, Tr(SoundSwitch::sound ? "Sound On" : "Sound Off"));
}

void SettingPause::ButSound() {
  PlayButton();
  // The switch changes first, because ShowSound draws whatever state it finds.
  SoundSwitch::ToggleSound();
  ShowSound();
}

void SettingPause::ButHowtoPlay() {
  PlayButton();
  Show(panelHowtoPlay, true);
}

void SettingPause::ButRetry() {
  PlayButton();
  Show(panelBackToRetry, true);
}

void SettingPause::ButtonMenu() { Show(panelBackToMenu, true); }

void SettingPause::ButContinue() {
  PlayButton();
  BackDeviceGame::status = BackDeviceGame::kPlaying;
  // Scaled time must run at 1 again before play goes on.
  engine::Time::SetTimeScale(1);
  gameObject().SetActive(false);
}
