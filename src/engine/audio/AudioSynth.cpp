/*
 * Builds sounds as plain float buffers. Tone is a Sweep between equal pitches; Sweep and Noise
 * make a raw waveform and scale each sample by EnvelopeAt, while the other public functions create
 * silence or join, add and rescale finished buffers. Nothing is clipped here, so sums made by
 * MixInto may exceed 1 until Normalize is called.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Rounds to the nearest sample. Zero and negative times give 0, so a negative one cannot become a
// huge unsigned size.
size_t SampleCount(float seconds) {
  return seconds > 0 ? static_cast<size_t>(std::lround(seconds * AudioClip::kSampleRate)) : 0;
}

}  // namespace

float AudioSynth::EnvelopeAt(const Envelope& e, float t, float seconds) {
  float level;
  // An attack or decay of 0 makes its branch unreachable, which also avoids dividing by zero.
  if (t < e.attack) {
    level = t / e.attack;
  } else if (t < e.attack + e.decay) {
    // Falls in a line from 1 to sustain: with sustain 0.6 the level is 0.8 halfway through the
    // decay.
    level = 1.f - (1.f - e.sustain) * (t - e.attack) / e.decay;
  } else {
    level = e.sustain;
  }
  // The release fades whatever level the sound has reached, so a short note never clicks.
  float releaseStart = seconds - e.release;
  // A 0.2 s note with a 0.05 s release has factor 1 at 0.15 s and 0.5 at 0.175 s. If the release
  // is longer than the note, the fade is already under way at the start.
  if (e.release > 0 && t > releaseStart) level *= std::max(0.f, (seconds - t) / e.release);
  return std::clamp(level, 0.f, 1.f);
}

float AudioSynth::Oscillator(Wave wave, double phase) {
  double p = phase - std::floor(phase);  // 0..1 within a cycle
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Square: return p < 0.5 ? 1.f : -1.f;
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Saw: return static_cast<float>(2 * p - 1);
  }
  return 0;
}

AudioSynth::Samples AudioSynth::Tone(float hz, float seconds, Wave wave, Envelope envelope, float gain) {
  return Sweep(hz, hz, seconds, wave, envelope, gain);
}

AudioSynth::Samples AudioSynth::Sweep(float fromHz, float toHz, float seconds, Wave wave, Envelope envelope,
                                      float gain) {
  Samples out(SampleCount(seconds));
  double phase = 0;
  // An exponential glide needs two positive pitches; otherwise the ratio of 1 holds fromHz
  // throughout.
  const double ratio = fromHz > 0 && toHz > 0 ? static_cast<double>(toHz) / fromHz : 1.0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / AudioClip::kSampleRate;
    out[i] = gain * EnvelopeAt(envelope, t, seconds) * Oscillator(wave, phase);
    // Equal times multiply the pitch equally: from 200 to 800 Hz it passes 400 Hz halfway.
    double hz = fromHz * std::pow(ratio, t / seconds);
    // The phase is accumulated so that the wave stays continuous while the pitch changes.
    phase += hz / AudioClip::kSampleRate;
  }
  return out;
}

AudioSynth::Samples AudioSynth::Noise(float seconds, Envelope envelope, float gain, float lowpassHz, uint32_t seed) {
  Samples out(SampleCount(seconds));
  // The xorshift steps below would stay at zero forever, so seed 0 acts as seed 1.
  uint32_t state = seed ? seed : 1;
  // One-pole low-pass: y += a (x - y), with a from the cut-off frequency.
  const float a =
      lowpassHz > 0 ? static_cast<float>(1.0 - std::exp(-kTwoPi * lowpassHz / AudioClip::kSampleRate)) : 1.f;
  float y = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    float x = static_cast<float>(state) / 2147483648.f - 1.f;
    y += a * (x - y);
    float t = static_cast<float>(i) / AudioClip::kSampleRate;
    out[i] = gain * EnvelopeAt(envelope, t, seconds) * y;
  }
  return out;
}

AudioSynth::Samples AudioSynth::Silence(float seconds) { return Samples(SampleCount(seconds), 0.f); }

AudioSynth::Samples AudioSynth::Concat(const std::vector<Samples>& parts) {
  Samples out;
  for (const Samples& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void AudioSynth::MixInto(Samples& mix, const Samples& part, float atSeconds, float gain) {
  size_t start = SampleCount(atSeconds);
  // Any gap between the old end and the start of the part becomes silence.
  if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0.f);
  for (size_t i = 0; i < part.size(); ++i) mix[start + i] += gain * part[i];
}

void AudioSynth::Normalize(Samples& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0) return;
  for (float& s : samples) s *= peak / loudest;
}

}  // namespace engine
