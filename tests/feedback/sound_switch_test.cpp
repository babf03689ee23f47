// The sound switch over the ten cues: a flip mutes or unmutes every cue at once, and a switch set
// before the cues exist reaches them when a play scene applies it. Each cue's length, given up front
// so that a silent run makes no samples, is the length its synthesis makes.
#include <vector>

#include "engine/EngineTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "feedback/ControlSound.h"
#include "feedback/SoundSwitch.h"

namespace {

class SoundSwitchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SoundSwitch::sound = true;
  }
  static ControlSound& MakeCues() { return *engine::GameObject::Create("ControlSound")->AddComponent<ControlSound>(); }
  // The mute flag of each cue, in the order the component lists them.
  static std::vector<bool> Muted(const ControlSound& c) {
    std::vector<bool> muted;
    for (const auto* source : {&c.soundStart, &c.soundTouchItem, &c.soundEndGameFail, &c.soundWarning, &c.soundButton,
                               &c.soundWin, &c.soundTouchBottom, &c.soundBoom, &c.soundPlusBall, &c.soundLazer})
      muted.push_back(*source && (*source)->mute());
    return muted;
  }
};

const std::vector<bool> kAllMuted(10, true);
const std::vector<bool> kNoneMuted(10, false);

TEST_F(SoundSwitchTest, EachFlipMutesOrUnmutesEveryCue) {
  const ControlSound& cues = MakeCues();
  ASSERT_EQ(Muted(cues), kNoneMuted);
  EXPECT_FALSE(SoundSwitch::ToggleSound());
  EXPECT_EQ(Muted(cues), kAllMuted);
  EXPECT_TRUE(SoundSwitch::ToggleSound());
  EXPECT_EQ(Muted(cues), kNoneMuted);
}

TEST_F(SoundSwitchTest, ASwitchFlippedBeforeTheCuesExistReachesThemWhenApplied) {
  EXPECT_FALSE(SoundSwitch::ToggleSound()) << "no cues yet: only the switch flips";
  const ControlSound& cues = MakeCues();
  EXPECT_EQ(Muted(cues), kNoneMuted) << "new cues start heard";
  SoundSwitch::ApplySound();
  EXPECT_EQ(Muted(cues), kAllMuted);
  EXPECT_TRUE(problems_.empty());
}

TEST(ControlSoundCues, EachCueLastsAsLongAsItsSynthesis) {
  for (size_t i = 0; i < ControlSound::kCueCount; ++i) {
    const ControlSound::Cue& cue = ControlSound::Cues()[i];
    SCOPED_TRACE(cue.name);
    const auto clip = ControlSound::Clip(i);
    EXPECT_FLOAT_EQ(clip->length(), cue.seconds);
    const float made = static_cast<float>(clip->samples().size()) / engine::AudioClip::kSampleRate;
    EXPECT_NEAR(made, cue.seconds, 0.001f) << "a silent run would time the cue wrongly";
  }
}

}  // namespace
