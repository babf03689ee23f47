/*
 * Reacts to any collider that enters, whatever it belongs to; picture and cue are each skipped
 * when missing.
 */
#include "play/Dangreous.h"

#include "engine/core/GameObject.h"
#include "feedback/ControlSound.h"

void Dangreous::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
  if (showAnim) showAnim->SetActive(true);
  if (ControlSound::instance) ControlSound::instance->PlaySoundWarning();
}
