#pragma once
// Where audio sources play: one mixer channel per AudioSource. Owned by the engine context
// (Engine::Init takes it; nullptr means SilentAudioBackend) and called by AudioSource only.
// Channels are small integers handed out by AcquireChannel and returned by ReleaseChannel.
#include <memory>

namespace engine {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  /// A fresh channel for one audio source, silent and at volume 1.
  virtual int AcquireChannel() = 0;
  /// Stops the channel and gives it back; the id may be handed out again.
  virtual void ReleaseChannel(int channel) = 0;
  /// Starts clip from its beginning on channel, cutting off whatever played there.
  virtual void Play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  /// True from Play until the clip ends (never, when looping) or Stop. A channel at volume 0
  /// still plays: muting silences a sound without stopping it.
  virtual bool IsPlaying(int channel) const = 0;
  /// Volume 0..1 of the channel, applied at once to what is playing and to later plays.
  virtual void SetVolume(int channel, float volume) = 0;
};

}  // namespace engine
