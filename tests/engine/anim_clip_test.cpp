// The skeletal player's clips: poses between keys with their easing, held before the first and
// after the last key, bones found by path, and a clip played once to its last pose.
#include "EngineTest.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The scale grows with the key's time, 1 at time 0 and 2 at time 1, so every clip built from these
// keys also scales its bone.
AnimationKey Key(float time, Vector2 position, float alpha, Ease ease = Ease::Linear) {
  AnimationKey k;
  k.time = time;
  k.position = position;
  k.scale = {1 + time, 1 + time};
  k.alpha = alpha;
  k.ease = ease;
  return k;
}

TEST(AnimationClipTest, SamplesBetweenKeysAndHoldsOutside) {
  // A key's ease shapes the stretch that starts at that key: OutQuad on the middle key bends 1.5
  // to 2.5, while 0.5 to 1.5 stays linear.
  const BoneTrack track{"Bone", {Key(0.5f, {0, 0}, 0), Key(1.5f, {10, 0}, 1, Ease::OutQuad), Key(2.5f, {10, 20}, 0)}};
  struct Case {
    float t;
    Vector2 position;
    float alpha;
  };
  // At t 2 the second stretch is half over, and OutQuad gives 1 - 0.5 * 0.5 = 0.75, so y is 15 and
  // alpha has fallen from 1 to 0.25. Times 0 and 9 lie outside the keys and take the nearest key's
  // pose.
  const Case cases[] = {{0.f, {0, 0}, 0},
                        {1.f, {5, 0}, 0.5f},
                        {1.5f, {10, 0}, 1},
                        {2.f, {10, 15}, 0.25f} /* eased out: 3/4 of the way at half time */,
                        {9.f, {10, 20}, 0}};
  for (const Case& c : cases) {
    const AnimationKey pose = AnimationClip::Sample(track, c.t);
    EXPECT_NEAR(pose.position.x, c.position.x, 1e-4f) << "t " << c.t;
    EXPECT_NEAR(pose.position.y, c.position.y, 1e-4f) << "t " << c.t;
    EXPECT_NEAR(pose.alpha, c.alpha, 1e-4f) << "t " << c.t;
  }
}

class SkeletonClipTest : public EngineTest {};

TEST_F(SkeletonClipTest, PlaysTheNamedClipOnceAndKeepsItsLastPose) {
  GameObject* root = GameObject::Create("Root");
  GameObject* bone = GameObject::Create("Bone", &root->transform());
  auto* sprite = bone->AddComponent<SpriteRenderer>();
  auto* player = root->AddComponent<SkeletonAnimation>();
  AnimationClip clip;
  clip.duration = 1;
  // The track finds its bone by the child's name, so it must match the object created above.
  clip.tracks = {{"Bone", {Key(0, {0, 0}, 0), Key(1, {4, 2}, 1)}}};
  player->AddAnimation("go", clip);
  int done = 0;
  player->PlayOnce("go", 99.f, [&] { ++done; });
  // Thirty frames are half a second. The tolerances allow for a frame's difference, which moves x
  // by 4/60, about 0.07, and alpha by about 0.02.
  Frames(30);
  EXPECT_NEAR(bone->transform().localPosition().x, 2, 0.1f);
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
  EXPECT_TRUE(player->isPlaying());
  // This makes 61 frames, one more than the clip's second, so rounding in the summed frame times
  // cannot leave it just short of its end.
  Frames(31);
  EXPECT_FALSE(player->isPlaying()) << "the clip's length, not the duration asked for";
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(bone->transform().localPosition().x, 4);
  EXPECT_FLOAT_EQ(sprite->color.a, 1);
  EXPECT_FLOAT_EQ(root->transform().localScale().x, 1) << "a clip does not pulse the object";
}

}  // namespace
