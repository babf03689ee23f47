#pragma once
// The audio backend of the window build: SDL2_mixer, one mixer channel per audio source. The sound
// device is opened on the first AcquireChannel, so a game that never plays opens nothing; when
// there is no device, one log line says so and the silent backend takes over. Owned by the engine
// context.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerAudioBackend final : public AudioBackend {
 public:
  SdlMixerAudioBackend();
  ~SdlMixerAudioBackend() override;

  int AcquireChannel() override;
  void ReleaseChannel(int channel) override;
  void Play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;
  void SetVolume(int channel, float volume) override;

  /// False once the device could not be opened and the silent fallback plays instead.
  bool hasDevice() const { return !fallback_; }

 private:
  // A clip converted to the device's format; the chunk borrows the buffer.
  struct Converted {
    std::weak_ptr<const AudioClip> clip;
    std::vector<unsigned char> buffer;
    Mix_Chunk* chunk = nullptr;
  };
  bool EnsureOpen();
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  void FreeConverted(Converted& c);

  bool opened_ = false;
  std::unique_ptr<SilentAudioBackend> fallback_;
  int deviceRate_ = 0;
  unsigned short deviceFormat_ = 0;
  int deviceChannels_ = 0;
  std::vector<bool> inUse_;
  std::map<const AudioClip*, Converted> converted_;
};

}  // namespace engine
