#pragma once
// Makes the game's sound cues from code: tones with envelopes, pitch sweeps, noise bursts, and
// the mixing that puts them together. Every function returns mono samples at AudioClip::kSampleRate
// (or edits them); AudioClip::Make turns the result into a clip. Used once, when the cues are made.
#include <cstdint>
#include <vector>

namespace engine {

/// Attack-decay-sustain-release shape of a sound's loudness. Times in seconds, sustain a level 0..1.
/// The release is the last part of the sound's length, so a sound ends at silence.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.6f;
  float release = 0.05f;
};

enum class Wave { Sine, Square, Triangle, Saw };

class AudioSynth {
 public:
  using Samples = std::vector<float>;

  /// A note of frequency hz lasting seconds, peak gain 0..1.
  static Samples Tone(float hz, float seconds, Wave wave = Wave::Sine, Envelope envelope = {}, float gain = 0.8f);
  /// A note whose pitch glides exponentially from fromHz to toHz over its length.
  static Samples Sweep(float fromHz, float toHz, float seconds, Wave wave = Wave::Sine, Envelope envelope = {},
                       float gain = 0.8f);
  /// White noise through a one-pole low-pass at lowpassHz (0: unfiltered); the same seed
  /// gives the same burst.
  static Samples Noise(float seconds, Envelope envelope = {}, float gain = 0.8f, float lowpassHz = 0,
                       uint32_t seed = 1);
  static Samples Silence(float seconds);

  /// The parts one after another.
  static Samples Concat(const std::vector<Samples>& parts);
  /// Adds part into mix starting at atSeconds, growing mix when the part runs past its end.
  static void MixInto(Samples& mix, const Samples& part, float atSeconds = 0, float gain = 1);
  /// Scales the samples so that the loudest one reaches peak (a silent buffer stays silent).
  static void Normalize(Samples& samples, float peak = 0.9f);
  /// Loudness of the envelope at time t of a sound lasting seconds.
  static float EnvelopeAt(const Envelope& envelope, float t, float seconds);

 private:
  static float Oscillator(Wave wave, double phase);
};

}  // namespace engine
