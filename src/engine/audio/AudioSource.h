#pragma once
// Plays one clip on its own mixer channel of the engine's audio backend: play (from the start),
// stop, is playing, mute, volume, loop. A component on any object; the channel is taken on the
// first Play and given back when the source is destroyed. Deactivating the object stops the sound.
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  /// Sets the clip for the next Play; what is playing goes on.
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }

  /// Starts the clip from its beginning, even when it is already playing. A muted source plays
  /// too, unheard. Refused with a log line when the object is inactive or the source disabled.
  void Play();
  void Stop();
  /// True while the clip plays (muted or not), until it ends or is stopped.
  bool isPlaying() const;

  bool mute() const { return mute_; }
  void SetMute(bool mute);
  float volume() const { return volume_; }
  /// 0..1.
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  /// Applies to the next Play.
  void SetLoop(bool loop) { loop_ = loop; }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyVolume();

  std::shared_ptr<const AudioClip> clip_;
  bool mute_ = false;
  bool loop_ = false;
  float volume_ = 1;
  int channel_ = -1;  // -1 until the first Play
};

}  // namespace engine
