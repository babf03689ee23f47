// The sound synthesis helpers the game's cues are made with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"

using namespace engine;

namespace {

// Counts neighbouring samples in [from, to) whose signs differ. Zero counts as positive, so a
// stretch of silence adds nothing by itself. The vector must hold at least to samples, since the
// loop doesn't check its size.
int ZeroCrossings(const AudioSynth::Samples& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
  return n;
}

// Largest magnitude, taken over both signs; an empty vector gives 0.
float Peak(const AudioSynth::Samples& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

TEST(AudioSynthTest, ATonesLengthPitchAndLoudnessAreWhatWasAskedFor) {
  struct Case {
    Wave wave;
    float hz;
  };
  for (Case c : {Case{Wave::Sine, 440}, Case{Wave::Square, 220}, Case{Wave::Triangle, 660}, Case{Wave::Saw, 330}}) {
    AudioSynth::Samples s = AudioSynth::Tone(c.hz, 0.5f, c.wave, {0.01f, 0.05f, 0.6f, 0.05f}, 0.8f);
    // Half a second at 44100 samples a second.
    ASSERT_EQ(s.size(), 22050u);
    // Two sign changes per cycle over the sustained middle of the note.
    int crossings = ZeroCrossings(s, 4410, 17640);
    // The window is 0.1 to 0.4 s, after attack and decay end at 0.06 s and before the release
    // starts at 0.45 s. At 440 Hz its 0.3 s hold 264 sign changes; the slack of 3 covers cycles
    // cut at the window's edges.
    EXPECT_NEAR(crossings, 2 * c.hz * 0.3f, 3) << static_cast<int>(c.wave);
    EXPECT_LE(Peak(s), 0.8f + 1e-4f);
    // The sustained level alone is 0.6 * 0.8 = 0.48, so passing 0.5 shows that the attack climbed
    // above it.
    EXPECT_GT(Peak(s), 0.5f);
    EXPECT_NEAR(s.back(), 0, 0.01) << "the release ends in silence";
  }
}

TEST(AudioSynthTest, TheEnvelopeRisesDecaysHoldsAndReleases) {
  Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
  EXPECT_FLOAT_EQ(AudioSynth::EnvelopeAt(e, 0, 1), 0);
  EXPECT_FLOAT_EQ(AudioSynth::EnvelopeAt(e, 0.05f, 1), 0.5f);
  EXPECT_FLOAT_EQ(AudioSynth::EnvelopeAt(e, 0.1f, 1), 1);
  // Halfway through the decay from 1 to 0.5.
  EXPECT_FLOAT_EQ(AudioSynth::EnvelopeAt(e, 0.15f, 1), 0.75f);
  EXPECT_FLOAT_EQ(AudioSynth::EnvelopeAt(e, 0.5f, 1), 0.5f);
  // The release takes the last 0.2 s of the note, so it starts at 0.8 s; at 0.9 s half of the
  // sustained 0.5 is left.
  EXPECT_FLOAT_EQ(AudioSynth::EnvelopeAt(e, 0.9f, 1), 0.25f);
  EXPECT_FLOAT_EQ(AudioSynth::EnvelopeAt(e, 1, 1), 0);
  // A note shorter than attack plus decay still fades out from where it got to.
  EXPECT_NEAR(AudioSynth::EnvelopeAt(e, 0.1f, 0.15f), 0.25f, 1e-5);
}

TEST(AudioSynthTest, ASweepGlidesFromOnePitchToTheOther) {
  AudioSynth::Samples up = AudioSynth::Sweep(200, 1600, 1, Wave::Sine, {0.01f, 0, 1, 0.01f});
  int early = ZeroCrossings(up, 2205, 6615);   // 0.05 .. 0.15 s
  int late = ZeroCrossings(up, 37485, 41895);  // 0.85 .. 0.95 s
  // Exponential glide: 200 * 8^0.1 Hz early, 200 * 8^0.9 Hz late.
  EXPECT_NEAR(early, 2 * 0.1 * 200 * std::pow(8, 0.1), 4);
  // About 49 crossings early and 260 late. A linear glide would already be at 340 Hz by 0.1 s and
  // give 68, outside the early tolerance of 4.
  EXPECT_NEAR(late, 2 * 0.1 * 200 * std::pow(8, 0.9), 8);
}

TEST(AudioSynthTest, NoiseIsRepeatableBySeedAndALowPassSoftensIt) {
  AudioSynth::Samples a = AudioSynth::Noise(0.2f, {}, 0.8f, 0, 7);
  EXPECT_EQ(a, AudioSynth::Noise(0.2f, {}, 0.8f, 0, 7));
  EXPECT_NE(a, AudioSynth::Noise(0.2f, {}, 0.8f, 0, 8));
  AudioSynth::Samples low = AudioSynth::Noise(0.2f, {}, 0.8f, 300, 7);
  EXPECT_LT(ZeroCrossings(low, 0, low.size()), ZeroCrossings(a, 0, a.size()) / 4);
}

TEST(AudioSynthTest, MixingAndNormalizingKeepACueBelowClipping) {
  AudioSynth::Samples mix = AudioSynth::Tone(523, 0.2f, Wave::Square, {}, 0.9f);
  AudioSynth::MixInto(mix, AudioSynth::Tone(659, 0.2f, Wave::Square, {}, 0.9f), 0.1f);
  // The second tone starts at 0.1 s and lasts 0.2 s, so the mix must grow from 0.2 to 0.3 s, 13230
  // samples.
  EXPECT_EQ(mix.size(), static_cast<size_t>(0.3f * AudioClip::kSampleRate + 0.5f)) << "grown to the later part's end";
  EXPECT_GT(Peak(mix), 1) << "the overlap clips before normalizing";
  AudioSynth::Normalize(mix, 0.9f);
  EXPECT_NEAR(Peak(mix), 0.9f, 1e-5);

  AudioSynth::Samples silence = AudioSynth::Silence(0.1f);
  AudioSynth::Normalize(silence);
  EXPECT_EQ(Peak(silence), 0);
  auto clip =
      AudioClip::Make("arpeggio", AudioSynth::Concat({AudioSynth::Tone(523, 0.1f), AudioSynth::Silence(0.05f)}));
  EXPECT_NEAR(clip->length(), 0.15f, 1e-4);
}

}  // namespace
