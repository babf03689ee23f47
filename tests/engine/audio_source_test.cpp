// Audio sources on the silent backend (is playing over game time, mute, restart, loop, stop), clips
// synthesised on first play (never on the silent backend) and the fallback of the SDL mixer backend
// when there is no sound device.
#include <cstdlib>

#include "EngineTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// These tests start sounds on the engine's silent backend and advance game time with Run, so a
// clip's end depends on the frames ticked and not on the real clock.
class AudioSourceTest : public EngineTest {
 protected:
  AudioSource* MakeSource(float seconds) {
    auto* source = GameObject::Create("sound")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Make("cue", AudioSynth::Tone(440, seconds)));
    return source;
  }
  // Frames of 1/60 s until at least this much game time has passed since now.
  static void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  // The cast is to a reference, so it throws if the engine runs on any other backend.
  static SilentAudioBackend& Backend() { return dynamic_cast<SilentAudioBackend&>(Engine::audio()); }
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInGameTime) {
  AudioSource* source = MakeSource(0.5f);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // This is 27 frames and the next run 6 more. The clip's end at frame 30 thus has three frames of
  // margin on both sides.
  Run(0.45f);
  EXPECT_TRUE(source->isPlaying());
  Run(0.1f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainStartsTheClipOver) {
  AudioSource* source = MakeSource(0.5f);
  source->Play();
  Run(0.4f);
  source->Play();
  // 0.7 s have passed since the first Play, longer than the clip, so it can still be playing only
  // if the second Play started it over. The last run brings the second start to 0.55 s.
  Run(0.3f);
  EXPECT_TRUE(source->isPlaying()) << "0.3 s into the second start";
  Run(0.25f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AMutedSourceStillPlaysUnheard) {
  AudioSource* source = MakeSource(0.5f);
  source->SetMute(true);
  // The volume is set while muted, so the source has to remember 0.7 and still pass 0 to the
  // backend.
  source->SetVolume(0.7f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Run(0.25f);
  EXPECT_TRUE(source->isPlaying());
  // The backend hears the muted source at volume 0, then at its own volume again.
  int channel = -1;
  // The channel is found by looking for the first one that plays, which works because this test
  // starts a single sound.
  for (int c = 0; c < 8 && channel < 0; ++c)
    if (Backend().IsPlaying(c)) channel = c;
  ASSERT_GE(channel, 0);
  EXPECT_EQ(Backend().Volume(channel), 0);
  source->SetMute(false);
  // No frame runs in between: unmuting must reach the backend at once.
  EXPECT_FLOAT_EQ(Backend().Volume(channel), 0.7f);
}

TEST_F(AudioSourceTest, StopDeactivationAndLoopsEndOrKeepTheSound) {
  AudioSource* looped = MakeSource(0.2f);
  looped->SetLoop(true);
  looped->Play();
  // Three seconds are fifteen lengths of the clip.
  Run(3);
  EXPECT_TRUE(looped->isPlaying()) << "a loop plays on";
  looped->Stop();
  EXPECT_FALSE(looped->isPlaying());

  AudioSource* source = MakeSource(1);
  source->Play();
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying()) << "deactivating stops the sound";
  source->Play();
  EXPECT_FALSE(source->isPlaying()) << "an inactive source does not play";
  // Play on the inactive source must also leave a warning or error line, which the fixture's log
  // sink collects.
  EXPECT_FALSE(problems_.empty());
}

TEST_F(AudioSourceTest, APausedGameHoldsItsSoundsWhereTheyAre) {
  AudioSource* source = MakeSource(0.5f);
  source->Play();
  Time::SetTimeScale(0);
  // The frames still tick for 2 s, four times the clip's length, but at time scale 0 no game time
  // passes. Back at scale 1, the 0.6 s are enough to finish the clip.
  Run(2);
  EXPECT_TRUE(source->isPlaying());
  Time::SetTimeScale(1);
  Run(0.6f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALazyClipPlaysSilentlyForItsLengthWithoutBeingSynthesised) {
  int made = 0;
  auto* source = GameObject::Create("sound")->AddComponent<AudioSource>();
  // The length is given up front, so the backend can time the clip without calling the function.
  // The counter records each call.
  source->SetClip(AudioClip::Lazy("lazy", 0.5f, [&made] {
    ++made;
    return AudioSynth::Tone(440, 0.5f);
  }));
  source->Play();
  Run(0.45f);
  EXPECT_TRUE(source->isPlaying());
  Run(0.1f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(made, 0) << "the silent backend needs the length alone";
  // Half a second at 44100 samples per second is 22050. The first request runs the function and
  // the second must return the kept samples, so the count stays at 1.
  EXPECT_EQ(source->clip()->samples().size(), 22050u);
  EXPECT_EQ(source->clip()->samples().size(), 22050u);
  EXPECT_EQ(made, 1) << "made once, when first asked for";
}

TEST(SilentAudioBackendTest, ChannelsAreReusedAndStartSilentAtFullVolume) {
  // The clock is a local that stays at 0, so no clip can run out here; channel a falls silent only
  // because it was released.
  double now = 0;
  SilentAudioBackend backend([&] { return now; });
  int a = backend.AcquireChannel(), b = backend.AcquireChannel();
  EXPECT_NE(a, b);
  backend.SetVolume(a, 0.2f);
  backend.Play(a, AudioClip::Make("c", AudioSynth::Tone(300, 1)), false);
  backend.ReleaseChannel(a);
  int c = backend.AcquireChannel();
  // The freed channel is handed out again while b is still held, and must not bring along its old
  // sound or the volume 0.2.
  EXPECT_EQ(c, a);
  EXPECT_FALSE(backend.IsPlaying(c));
  EXPECT_EQ(backend.Volume(c), 1);
  backend.Play(b, nullptr, false);
  EXPECT_FALSE(backend.IsPlaying(b)) << "no clip, no sound";
}

TEST(SdlMixerAudioBackendTest, WithoutASoundDeviceItPlaysSilentlyAndSaysSoOnce) {
  // The driver name has to be in the environment before the backend is built, because SDL reads it
  // when audio starts.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> lines;
  // The sink refers to a local vector, so it is taken off again before the test ends. The backend
  // lives in the inner block, so lines logged while it shuts down are counted too.
  Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
  {
    SdlMixerAudioBackend backend;
    auto clip = AudioClip::Make("c", AudioSynth::Tone(300, 1));
    int a = backend.AcquireChannel();
    int b = backend.AcquireChannel();
    EXPECT_FALSE(backend.hasDevice());
    EXPECT_NE(a, b);
    // Two channels have been acquired and a clip played by the end, yet just one line may be
    // logged.
    backend.Play(a, clip, false);
    EXPECT_TRUE(backend.IsPlaying(a)) << "is playing still follows the clip";
    backend.Stop(a);
    EXPECT_FALSE(backend.IsPlaying(a));
  }
  Log::SetSink({});
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(lines.size(), 1u);
}

TEST(SdlMixerAudioBackendTest, OnADeviceEachSourcePlaysOnItsOwnChannel) {
  // SDL's dummy driver stands in for a sound card: the mixer runs, nothing is heard.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    SdlMixerAudioBackend backend;
    int a = backend.AcquireChannel(), b = backend.AcquireChannel();
    ASSERT_TRUE(backend.hasDevice());
    int made = 0;
    auto loop = AudioClip::Lazy("loop", 0.5f, [&made] {
      ++made;
      return AudioSynth::Tone(300, 0.5f);
    });
    EXPECT_EQ(made, 0);
    // Unlike the silent backend, the mixer needs the samples themselves, so Play runs the function
    // here. The second channel plays the same clip without another call, as the last count
    // confirms.
    backend.Play(a, loop, true);
    EXPECT_EQ(made, 1) << "synthesised on its first play";
    backend.Play(b, loop, true);
    backend.SetVolume(b, 0);
    EXPECT_TRUE(backend.IsPlaying(a));
    EXPECT_TRUE(backend.IsPlaying(b)) << "a muted channel plays on";
    backend.Stop(a);
    EXPECT_FALSE(backend.IsPlaying(a));
    EXPECT_TRUE(backend.IsPlaying(b));
    backend.ReleaseChannel(b);
    // Channel a was stopped but not released, so b is the one that comes back, and its loop must
    // have ended with the release.
    EXPECT_EQ(backend.AcquireChannel(), b);
    EXPECT_FALSE(backend.IsPlaying(b));
    EXPECT_EQ(made, 1) << "the converted clip is kept for later plays";
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
