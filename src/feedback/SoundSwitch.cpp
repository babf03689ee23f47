/*
 * Keeps one sound flag and passes it to the cues, doing nothing to them while no ControlSound
 * exists.
 */
#include "feedback/SoundSwitch.h"

#include "feedback/ControlSound.h"

bool SoundSwitch::sound = true;

void SoundSwitch::ApplySound() {
  if (!ControlSound::instance) return;
  if (sound) {
    ControlSound::instance->OnSound();
  } else {
    ControlSound::instance->OffSound();
  }
}

bool SoundSwitch::ToggleSound() {
  sound = !sound;
  ApplySound();
  return sound;
}
