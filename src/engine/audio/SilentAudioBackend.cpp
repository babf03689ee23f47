/*
 * Imitates playback by bookkeeping: Play notes the start time and clip length, and IsPlaying
 * compares them with the clock. The playing flag stays set after a clip runs out, so only that
 * comparison tells the end. Samples are never requested, so lazy clips stay unsynthesised. Channel
 * ids are indices into channels_, reused after release.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <cassert>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

SilentAudioBackend::SilentAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return static_cast<double>(Time::time()); };
}

int SilentAudioBackend::AcquireChannel() {
  for (size_t i = 0; i < channels_.size(); ++i) {
    if (!channels_[i].inUse) {
      channels_[i] = Channel{.inUse = true};
      return static_cast<int>(i);
    }
  }
  channels_.push_back(Channel{.inUse = true});
  return static_cast<int>(channels_.size() - 1);
}

// Resetting the whole slot also clears inUse, which offers it to AcquireChannel again.
void SilentAudioBackend::ReleaseChannel(int channel) { At(channel) = Channel{}; }

void SilentAudioBackend::Play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop) {
  Channel& c = At(channel);
  c.playing = clip != nullptr;
  c.loop = loop;
  c.startTime = clock_();
  c.length = clip ? clip->length() : 0;
}

void SilentAudioBackend::Stop(int channel) { At(channel).playing = false; }

bool SilentAudioBackend::IsPlaying(int channel) const {
  const Channel& c = At(channel);
  if (!c.playing) return false;
  // A 2 s clip started at 10 plays until just before 12; a loop of zero length never counts as
  // playing.
  return c.loop ? c.length > 0 : clock_() < c.startTime + c.length;
}

void SilentAudioBackend::SetVolume(int channel, float volume) { At(channel).volume = volume; }

float SilentAudioBackend::Volume(int channel) const { return At(channel).volume; }

// The reference must not be held across AcquireChannel, which may move the slots.
SilentAudioBackend::Channel& SilentAudioBackend::At(int channel) {
  assert(channel >= 0 && channel < static_cast<int>(channels_.size()) && channels_[channel].inUse &&
         "audio channel was not acquired from this backend");
  return channels_[channel];
}

const SilentAudioBackend::Channel& SilentAudioBackend::At(int channel) const {
  return const_cast<SilentAudioBackend*>(this)->At(channel);
}

}  // namespace engine
