#include "screens/AutoOff.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "screens/SettingPause.h"

void AutoOff::OnEnable() {
  if (offTime) StartCoroutine(HideLater());
  if (lazer && SettingPause::sound && audioLazer) audioLazer->Play();
}

void AutoOff::Off() { gameObject().SetActive(false); }

engine::Routine AutoOff::HideLater() {
  co_await engine::WaitSeconds{timeOff};
  Off();
}
