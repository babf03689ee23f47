#pragma once
// The game's ten sound cues, each on its own audio source and synthesised when it is first played
// (a silent run makes none); a few cues are not restarted while they still play. Muting is per source, so a muted
// cue still starts, unheard. One component in the start scene, kept for the whole process,
// reached through `instance`.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class ControlSound : public engine::Component {
 public:
  static engine::Handle<ControlSound> instance;

  engine::Handle<engine::AudioSource> soundStart, soundTouchItem, soundEndGameFail, soundWarning, soundButton,
      soundWin, soundTouchBottom, soundBoom, soundPlusBall, soundLazer;

  /// Becomes the one instance (or destroys a second copy), survives scene loads, makes the cues.
  void Awake() override;
  void OnDestroy() override;

  void PlaySoundButton();
  void PlaySoundStart();
  /// Not restarted while it plays.
  void PlaySoundTouchItem();
  void PlaySoundBoom();
  void PlaySoundPlusBall();
  /// Not restarted while it plays.
  void PlaySoundLazer();
  void PlaySoundWarning();
  void PlaySoundTouchBottom();
  void PlaySoundWin();
  void PlaySoundEndGameFail();
  void OffSound();
  void OnSound();

  /// A cue: its source's name, its length in seconds and the synthesis of its samples.
  struct Cue {
    const char* name;
    float seconds;
    std::vector<float> (*make)();
  };
  static constexpr size_t kCueCount = 10;
  static const std::array<Cue, kCueCount>& Cues();
  /// A fresh clip of the cue at index, not synthesised yet.
  static std::shared_ptr<const engine::AudioClip> Clip(size_t index);

 private:
  void MakeSources();
  void SetMuteAll(bool mute);
  static void Restart(const engine::Handle<engine::AudioSource>& source);
  static void PlayUnlessPlaying(const engine::Handle<engine::AudioSource>& source);
};
