/*
 * Forwards playback to the engine's audio backend through one channel id. The id is negative
 * before the first successful Play and after OnDestroy, and the other methods then skip the
 * backend. Mute and volume are kept here and pushed by ApplyVolume.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource on " + gameObject().Path() + " cannot play while disabled");
    return;
  }
  if (!clip_) return;
  if (channel_ < 0) {
    channel_ = Engine::audio().AcquireChannel();
    // Settings made before the channel existed reached only the fields, so they are sent now.
    ApplyVolume();
  }
  Engine::audio().Play(channel_, clip_, loop_);
}

void AudioSource::Stop() {
  if (channel_ >= 0) Engine::audio().Stop(channel_);
}

bool AudioSource::isPlaying() const { return channel_ >= 0 && Engine::audio().IsPlaying(channel_); }

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  // Muting leaves volume_ untouched, so unmuting restores the former level.
  if (channel_ >= 0) Engine::audio().SetVolume(channel_, mute_ ? 0.f : volume_);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (channel_ >= 0) Engine::audio().ReleaseChannel(channel_);
  channel_ = -1;
}

}  // namespace engine
