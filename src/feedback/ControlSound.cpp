/*
 * Builds short sound effects from tones, sweeps and noise and plays each one through its own audio
 * source. The cue table joins a name, a length and a synthesis function; on waking, the kept
 * instance walks that table, wraps each entry in a lazy clip and gives it to a source on a child
 * object. Play calls then either start the source again or leave a running one alone, and both
 * skip a source that does not exist. The sound switch goes over the same ten sources.
 */
#include "feedback/ControlSound.h"

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeepSingleton.h"

using engine::AudioSource;
using engine::AudioSynth;
using engine::Envelope;
using engine::Wave;
using Samples = AudioSynth::Samples;

engine::Handle<ControlSound> ControlSound::instance;

namespace {

// Every cue is normalised to the same peak so that they sit together at one volume.
constexpr float kPeak = 0.7f;

// Has to be the last step of a cue: mixing layers changes the peak, so levelling before a mix
// would let the cues drift apart in loudness.
Samples Finish(Samples s) {
  AudioSynth::Normalize(s, kPeak);
  return s;
}

// A rising whoosh: filtered noise under an upward sweep.
Samples StartCue() {
  Samples s = AudioSynth::Noise(0.45f, {0.15f, 0.1f, 0.5f, 0.2f}, 0.35f, 2500, 7);
  AudioSynth::MixInto(s, AudioSynth::Sweep(220, 880, 0.45f, Wave::Triangle, {0.1f, 0.1f, 0.6f, 0.2f}, 0.6f));
  return Finish(s);
}

// A soft high tick.
Samples TouchItem() { return Finish(AudioSynth::Tone(1760, 0.05f, Wave::Sine, {0.002f, 0.02f, 0.3f, 0.02f}, 0.5f)); }

// A low noise burst with a fast decay.
Samples Boom() {
  Samples s = AudioSynth::Noise(0.5f, {0.003f, 0.12f, 0.15f, 0.3f}, 0.9f, 700, 3);
  // The sweep lasts 0.4 s under 0.5 s of noise, so the noise sets the cue's length, the 0.5 given
  // in the table.
  AudioSynth::MixInto(s, AudioSynth::Sweep(120, 45, 0.4f, Wave::Sine, {0.003f, 0.1f, 0.3f, 0.25f}, 0.8f));
  return Finish(s);
}

// A rising two-note chirp.
Samples PlusBall() {
  const Envelope note{0.004f, 0.03f, 0.6f, 0.04f};
  return Finish(AudioSynth::Concat(
      {AudioSynth::Tone(880, 0.07f, Wave::Triangle, note), AudioSynth::Tone(1320, 0.1f, Wave::Triangle, note)}));
}

// A quick descending zap.
Samples Laser() { return Finish(AudioSynth::Sweep(2400, 300, 0.22f, Wave::Saw, {0.002f, 0.05f, 0.5f, 0.08f}, 0.5f)); }

// A two-tone beep.
Samples Warning() {
  const Envelope beep{0.005f, 0.02f, 0.8f, 0.03f};
  // The parts play one after another: 0.12 + 0.04 + 0.16 gives the 0.32 s in the table.
  return Finish(AudioSynth::Concat({AudioSynth::Tone(988, 0.12f, Wave::Square, beep, 0.4f), AudioSynth::Silence(0.04f),
                                    AudioSynth::Tone(740, 0.16f, Wave::Square, beep, 0.4f)}));
}

// A low thud.
Samples TouchBottom() {
  Samples s = AudioSynth::Sweep(150, 55, 0.25f, Wave::Sine, {0.002f, 0.08f, 0.3f, 0.12f}, 0.9f);
  AudioSynth::MixInto(s, AudioSynth::Noise(0.06f, {0.001f, 0.03f, 0.2f, 0.02f}, 0.4f, 400, 5));
  return Finish(s);
}

// A bright three-note arpeggio.
Samples Win() {
  const Envelope note{0.005f, 0.05f, 0.7f, 0.06f};
  Samples s;
  const std::array<float, 3> notes{523.25f, 659.25f, 783.99f};
  // Notes start 0.12 s apart, at 0, 0.12 and 0.24. The first two last 0.16 s and so overlap the
  // next by 0.04 s; the last rings for 0.4 s, which ends the cue at 0.64 s.
  for (size_t i = 0; i < notes.size(); ++i)
    AudioSynth::MixInto(s, AudioSynth::Tone(notes[i], i + 1 == notes.size() ? 0.4f : 0.16f, Wave::Triangle, note),
                        0.12f * static_cast<float>(i));
  return Finish(s);
}

// A falling two-note phrase.
Samples GameOver() {
  const Envelope note{0.01f, 0.08f, 0.6f, 0.12f};
  return Finish(AudioSynth::Concat(
      {AudioSynth::Tone(440, 0.25f, Wave::Triangle, note), AudioSynth::Tone(330, 0.45f, Wave::Triangle, note)}));
}

// A short click.
Samples Button() {
  Samples s = AudioSynth::Tone(1200, 0.03f, Wave::Square, {0.001f, 0.01f, 0.2f, 0.015f}, 0.4f);
  AudioSynth::MixInto(s, AudioSynth::Noise(0.015f, {0.001f, 0.005f, 0.1f, 0.005f}, 0.3f, 0, 9));
  return Finish(s);
}

}  // namespace

void ControlSound::Awake() {
  // A second copy gets no sources of its own, so its handles stay empty.
  if (engine::KeepSingleton(*this, instance)) MakeSources();
}

void ControlSound::OnDestroy() { engine::ForgetSingleton(*this, instance); }

void ControlSound::MakeSources() {
  // Paired with Cues() by position alone: index 2 is soundEndGameFail in both lists. Reordering
  // one without the other gives a source the wrong sound.
  const std::array<engine::Handle<AudioSource>*, kCueCount> sources{
      &soundStart, &soundTouchItem,   &soundEndGameFail, &soundWarning,  &soundButton,
      &soundWin,   &soundTouchBottom, &soundBoom,        &soundPlusBall, &soundLazer};
  for (size_t i = 0; i < kCueCount; ++i) {
    engine::GameObject* holder = engine::GameObject::Create(Cues()[i].name, &transform());
    AudioSource* source = holder->AddComponent<AudioSource>();
    source->SetClip(Clip(i));
    *sources[i] = source;
  }
}

// The lengths are written by hand and must follow the synthesis functions: changing a note in
// PlusBall, 0.07 + 0.1 s, means changing its 0.17 here too.
const std::array<ControlSound::Cue, ControlSound::kCueCount>& ControlSound::Cues() {
  // Lengths are the cues' own, so that a silent run times them without making a sample.
  static const std::array<Cue, kCueCount> cues{{{"soundStart", 0.45f, &StartCue},
                                                {"soundTouchItem", 0.05f, &TouchItem},
                                                {"soundEndGameFail", 0.7f, &GameOver},
                                                {"soundWarning", 0.32f, &Warning},
                                                {"soundButton", 0.03f, &Button},
                                                {"soundWin", 0.64f, &Win},
                                                {"soundTouchBottom", 0.25f, &TouchBottom},
                                                {"soundBoom", 0.5f, &Boom},
                                                {"soundPlusBall", 0.17f, &PlusBall},
                                                {"soundLazer", 0.22f, &Laser}}};
  return cues;
}

std::shared_ptr<const engine::AudioClip> ControlSound::Clip(size_t index) {
  // The index is not checked; it must be below kCueCount.
  const Cue& cue = Cues()[index];
  return engine::AudioClip::Lazy(cue.name, cue.seconds, cue.make);
}

void ControlSound::Restart(const engine::Handle<AudioSource>& source) {
  if (source) source->Play();
}

void ControlSound::PlayUnlessPlaying(const engine::Handle<AudioSource>& source) {
  // Calls that come faster than the cue's length let the first one finish instead of cutting it
  // off at its start over and over.
  if (source && !source->isPlaying()) source->Play();
}

void ControlSound::PlaySoundButton() { Restart(soundButton); }
void ControlSound::PlaySoundStart() { Restart(soundStart); }
void ControlSound::PlaySoundTouchItem() { PlayUnlessPlaying(soundTouchItem); }
void ControlSound::PlaySoundBoom() { Restart(soundBoom); }
void ControlSound::PlaySoundPlusBall() { Restart(soundPlusBall); }
void ControlSound::PlaySoundLazer() { PlayUnlessPlaying(soundLazer); }
void ControlSound::PlaySoundWarning() { Restart(soundWarning); }
void ControlSound::PlaySoundTouchBottom() { Restart(soundTouchBottom); }
void ControlSound::PlaySoundWin() { Restart(soundWin); }
void ControlSound::PlaySoundEndGameFail() { Restart(soundEndGameFail); }
void ControlSound::OffSound() { SetMuteAll(true); }
void ControlSound::OnSound() { SetMuteAll(false); }

void ControlSound::SetMuteAll(bool mute) {
  // This list is separate from the one in MakeSources, so a new cue must be added to both or the
  // sound switch will miss it.
  for (auto* source : {&soundStart, &soundTouchItem, &soundEndGameFail, &soundWarning, &soundButton, &soundWin,
                       &soundTouchBottom, &soundBoom, &soundPlusBall, &soundLazer})
    if (*source) (*source)->SetMute(mute);
}
