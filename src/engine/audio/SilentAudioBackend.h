#pragma once
// The audio backend of headless runs and of machines without a sound device: nothing is heard,
// but a channel reads as playing for its clip's length in game time, so that logic waiting on
// isPlaying runs the same as with sound. Owned by the engine context (or by SdlMixerAudioBackend
// as its fallback).
#include <functional>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
 public:
  /// clock returns the current time in seconds; the default is the game clock (Time::time).
  explicit SilentAudioBackend(std::function<double()> clock = {});

  int AcquireChannel() override;
  void ReleaseChannel(int channel) override;
  void Play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;
  void SetVolume(int channel, float volume) override;
  float Volume(int channel) const;

 private:
  struct Channel {
    bool inUse = false;
    bool playing = false;
    bool loop = false;
    double startTime = 0;
    double length = 0;
    float volume = 1;
  };
  Channel& At(int channel);
  const Channel& At(int channel) const;

  std::function<double()> clock_;
  std::vector<Channel> channels_;
};

}  // namespace engine
