/*
 * Shows the process-wide sound flag as a picture and caption, redrawn from the flag whenever the
 * panel is enabled or its button flips it.
 */
#include "screens/SettingStart.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "feedback/SoundSwitch.h"

void SettingStart::OnEnable() { ShowSound(); }

// This panel's two captions are shown as written, in every language.
void SettingStart::ShowSound() {
  if (imgSound) imgSound->sprite = SoundSwitch::sound ? soundOn : soundOff;
  if (textSound) textSound->text = SoundSwitch::sound ? "Sound On" : "Sound Off";
}

void SettingStart::ButtonSound() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  // The button sound is requested before this flip, under the old setting.
  SoundSwitch::ToggleSound();
  ShowSound();
}

void SettingStart::ButtonClose() { gameObject().SetActive(false); }
