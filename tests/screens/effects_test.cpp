// The small effects: the ripple's fade and when it hides, the timed removal that keeps counting
// across a hide, the laser sound of a self-hiding object only while the sound switch is on, the
// draw-order setter, and the start flourish that plays its clip and hides after two seconds.
#include <vector>

#include "engine/EngineTest.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "feedback/SoundSwitch.h"
#include "scenes/templates/StartFlourish.h"
#include "screens/AutoOff.h"
#include "screens/EffectStart.h"
#include "screens/EffectTouch.h"
#include "screens/SortLayer.h"
#include "screens/destroyMe.h"

using namespace engine;

namespace {

class EffectsTest : public EngineTest {
 protected:
  // Frames until the object is hidden; the game time it took, or -1 within limit seconds.
  static float SecondsUntilHidden(const GameObject& object, float limit) {
    const float start = Time::time();
    while (object.activeSelf()) {
      if (Time::time() - start > limit) return -1;
      Frames(1);
    }
    return Time::time() - start;
  }
};

TEST_F(EffectsTest, RippleGrowsFadesAndHidesJustAfterOnePointOneSeconds) {
  GameObject* object = GameObject::Create("Ripple");
  object->SetActive(false);
  auto* sprite = object->AddComponent<SpriteRenderer>();
  auto* ripple = object->AddComponent<EffectTouch>();
  ripple->spriteRenderer = sprite;
  object->SetActive(true);
  EXPECT_FLOAT_EQ(sprite->color.a, 1);

  std::vector<float> alphas, scales;
  const float start = Time::time();
  while (object->activeSelf() && Time::time() - start < 2) {
    Frames(1);
    alphas.push_back(sprite->color.a);
    scales.push_back(object->transform().localScale().x);
  }
  const float hiddenAfter = Time::time() - start;
  EXPECT_GT(hiddenAfter, 1.1f);
  EXPECT_LT(hiddenAfter, 1.15f);
  for (size_t i = 1; i < alphas.size(); ++i) {
    EXPECT_LE(alphas[i], alphas[i - 1]) << "frame " << i;
    EXPECT_GE(scales[i], scales[i - 1]) << "frame " << i;
  }
  // Its last step takes the whole remaining way: full spread, fully faded.
  EXPECT_NEAR(scales.back(), 1.7f, 1e-4f);
  EXPECT_NEAR(alphas.back(), 0, 1e-4f);

  // Shown again, it starts over from full opacity and size.
  object->SetActive(true);
  EXPECT_FLOAT_EQ(sprite->color.a, 1);
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1);
  EXPECT_GT(SecondsUntilHidden(*object, 2), 1.1f);
}

TEST_F(EffectsTest, TimedRemovalKeepsCountingAfterAHide) {
  GameObject* object = GameObject::Create("Temporary");
  auto* timer = object->AddComponent<destroyMe>();
  timer->deathtimer = 1;
  Handle<GameObject> handle(object);
  Frames(36);  // 0.6 s
  object->SetActive(false);
  Frames(60);
  object->SetActive(true);
  Frames(18);  // 0.9 s shown in all
  EXPECT_TRUE(handle) << "not yet at one second of its life";
  EXPECT_NEAR(timer->timer, 0.9f, 0.02f);
  Frames(8);
  EXPECT_FALSE(handle) << "one second shown in all, the hidden second not counted and nothing reset";
}

TEST_F(EffectsTest, SelfHidingObjectPlaysTheLaserOnlyWithTheSoundOn) {
  struct Case {
    bool lazer, sound, heard;
  };
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    GameObject* object = GameObject::Create("Beam");
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Make("zap", AudioSynth::Tone(880, 0.3f)));
    auto* off = object->AddComponent<AutoOff>();
    off->lazer = c.lazer;
    off->audioLazer = source;
    off->timeOff = 0.5f;
    SoundSwitch::sound = c.sound;
    object->SetActive(true);
    EXPECT_EQ(source->isPlaying(), c.heard) << "lazer " << c.lazer << ", sound " << c.sound;
    const float hidden = SecondsUntilHidden(*object, 1);
    EXPECT_NEAR(hidden, 0.5f, 0.02f);
    GameObject::Destroy(object);
  }
  SoundSwitch::sound = true;
}

TEST_F(EffectsTest, DrawOrderGoesToTheOwnRendererOrTheOneGiven) {
  GameObject* own = GameObject::Create("Own");
  auto* ownSprite = own->AddComponent<SpriteRenderer>();
  own->AddComponent<SortLayer>("Effect", 7);
  EXPECT_EQ(ownSprite->sortingLayerName, "Effect");
  EXPECT_EQ(ownSprite->sortingOrder, 7);

  GameObject* other = GameObject::Create("Other");
  auto* otherSprite = other->AddComponent<SpriteRenderer>();
  GameObject* setter = GameObject::Create("Setter");
  auto* setterSprite = setter->AddComponent<SpriteRenderer>();
  setter->AddComponent<SortLayer>("Popup", -3, otherSprite);
  EXPECT_EQ(otherSprite->sortingLayerName, "Popup");
  EXPECT_EQ(otherSprite->sortingOrder, -3);
  EXPECT_EQ(setterSprite->sortingLayerName, "Default");
}

TEST_F(EffectsTest, StartFlourishPlaysItsClipAndHidesAfterTwoSeconds) {
  GameObject* flourish = StartFlourish::Build(nullptr);
  auto* sweep = flourish->transform().Find("Sweep")->gameObject().GetComponent<SpriteRenderer>();
  auto* player = flourish->GetComponent<SkeletonAnimation>();
  EXPECT_FLOAT_EQ(sweep->color.a, 0) << "built in its first pose, unseen";
  for (int round = 0; round < 2; ++round) {
    flourish->SetActive(true);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->current(), StartFlourish::kAnimation);
    Frames(24);  // 0.4 s: the band is open
    EXPECT_GT(sweep->color.a, 0.8f) << "round " << round;
    const Vector3 spark = flourish->transform().Find("Spark0")->localPosition();
    EXPECT_GT(Vector2(spark.x, spark.y).magnitude(), 0.5f) << "the stars fly out";
    Frames(66);  // 1.5 s: the clip is over, the object still shown
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(sweep->color.a, 0);
    EXPECT_TRUE(flourish->activeSelf());
    const float hidden = SecondsUntilHidden(*flourish, 1);
    EXPECT_GT(hidden, 0.45f);
    EXPECT_LT(hidden, 0.55f) << "hidden two seconds after it was shown";
  }
}

}  // namespace
