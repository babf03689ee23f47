// Tweens and the skeletal player's pulse for a name without a clip, both advanced in game time by
// the frame loop.
#include "engine/tween/Tween.h"
#include "EngineTest.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Gives each test one fresh object to animate. The tests start a tween on its Transform, step the
// loop past the nominal end and then check the final value, the completion count, or that nothing
// moved. Frame counts are chosen a little above duration times 60, because the end is only noticed
// on a frame.
class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = GameObject::Create("Moving");
  }
  Transform& t() { return object->transform(); }
  GameObject* object = nullptr;
};

TEST_F(TweenTest, MoveReachesItsTargetInGameTimeAndReportsOnce) {
  t().SetPosition({1, 1, 0});
  int done = 0;
  Tween::MoveTo(t(), {4, -2, 0}, 0.5f, Ease::Linear, [&] { ++done; });
  Frames(15);
  EXPECT_NEAR(t().position().x, 2.5f, 1e-3) << "halfway in time is halfway with linear easing";
  EXPECT_NEAR(t().position().y, -0.5f, 1e-3);
  EXPECT_TRUE(Tween::IsTweening(t()));

  Time::SetTimeScale(0);
  // These 30 frames alone would span the whole 0.5 s, so a tween run on real time would have
  // finished here.
  Frames(30);
  EXPECT_NEAR(t().position().x, 2.5f, 1e-3) << "a paused game holds its tweens";
  Time::SetTimeScale(1);

  // With the 15 frames before the pause this makes 31. Thirty are 0.5 s on paper; the extra one
  // covers rounding in the summed frame times.
  Frames(16);
  EXPECT_EQ(t().position(), (Vector3{4, -2, 0}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Tween::IsTweening(t()));
  Frames(5);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, EasedScaleEndsExactlyOnTarget) {
  for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack}) {
    // Back to the start size, or each ease after the first would begin already on its target.
    t().SetLocalScale({1, 1, 1});
    Tween::ScaleTo(t(), {2, 3, 1}, 0.2f, ease);
    Frames(13);
    EXPECT_EQ(t().localScale(), (Vector3{2, 3, 1})) << static_cast<int>(ease);
  }
}

TEST_F(TweenTest, LocalMoveIsRelativeToTheParent) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetPosition({10, 0, 0});
  t().SetParent(&parent->transform(), false);
  Tween::LocalMoveTo(t(), {1, 0, 0}, 0.1f);
  Frames(7);
  // The parent's 10 plus the local 1; a move in world space would have ended at 1.
  EXPECT_NEAR(t().position().x, 11, 1e-4);
}

TEST_F(TweenTest, ANewTweenReplacesTheOldOneAndKillStopsIt) {
  int first = 0;
  Tween::MoveTo(t(), {5, 0, 0}, 1, Ease::Linear, [&] { ++first; });
  Tween::MoveTo(t(), {-5, 0, 0}, 0.1f, Ease::Linear);
  // 70 frames outlast the first tween's full second, so had it survived it would have pulled x to
  // 5 and called back.
  Frames(70);
  EXPECT_EQ(t().position(), (Vector3{-5, 0, 0}));
  EXPECT_EQ(first, 0);

  Tween::ScaleTo(t(), {3, 3, 3}, 1);
  Frames(10);
  Tween::Kill(t());
  // Read after Kill, so the check is that nothing changes the scale from here on, whatever value
  // Kill left.
  Vector3 held = t().localScale();
  Frames(70);
  EXPECT_EQ(t().localScale(), held);
}

TEST_F(TweenTest, ATweenStopsWithItsObject) {
  int done = 0;
  Tween::MoveTo(t(), {5, 0, 0}, 0.5f, Ease::Linear, [&] { ++done; });
  Frames(5);
  GameObject::Destroy(object);
  Frames(60);
  EXPECT_EQ(done, 0);

  // A new object is needed because t() goes through the destroyed one. done is shared, so it must
  // still be 0 after both halves.
  GameObject* hidden = GameObject::Create("Hidden");
  Tween::MoveTo(hidden->transform(), {5, 0, 0}, 0.5f, Ease::Linear, [&] { ++done; });
  hidden->SetActive(false);
  Frames(60);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(hidden->transform().position(), (Vector3{0, 0, 0}));
}

TEST_F(TweenTest, SkeletonAnimationPulsesThenCompletes) {
  t().SetLocalScale({2, 2, 1});
  auto* animation = object->AddComponent<SkeletonAnimation>();
  int completed = 0;
  animation->PlayOnce("win", 0.5f, [&] { ++completed; });
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_EQ(animation->current(), "win");
  Frames(15);
  EXPECT_GT(t().localScale().x, 2.2f) << "the pulse peaks halfway";
  // 31 frames in all, one past the 0.5 s pulse. The exact comparison below needs the starting
  // scale itself to be restored, not a value close to it.
  Frames(16);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(t().localScale(), (Vector3{2, 2, 1}));
}

}  // namespace
