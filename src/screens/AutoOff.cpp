/*
 * Enabling the object starts the countdown and the sound independently, so either can run alone;
 * the countdown ends in Off.
 */
#include "screens/AutoOff.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "feedback/SoundSwitch.h"

void AutoOff::OnEnable() {
  if (offTime) StartCoroutine(HideLater());
  if (lazer && SoundSwitch::sound && audioLazer) audioLazer->Play();
}

void AutoOff::Off() { gameObject().SetActive(false); }

engine::Routine AutoOff::HideLater() {
  co_await engine::WaitSeconds{timeOff};
  Off();
}
