// The game clock: fixed steps from accumulated game time, the per-frame cap, and time scale.
#include "engine/core/Time.h"
#include "EngineTest.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Counts the fixed steps the engine runs and keeps the delta time seen in the latest one. The
// fixture attaches one in SetUp; a test then advances the loop with Frames and compares the
// counter with the clock's readings. Nothing resets the count within a test, so later expectations
// are running totals.
class StepCounter : public Component {
 public:
  void FixedUpdate() override {
    ++steps;
    fixedDelta = Time::deltaTime();
  }
  int steps = 0;
  float fixedDelta = 0;
};

class TimeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
  }
  StepCounter* counter = nullptr;
};

TEST_F(TimeTest, FixedStepsFollowGameTime) {
  Frames(60);
  EXPECT_EQ(counter->steps, 50) << "one second at 60 frames per second holds 50 steps of 0.02 s";
  EXPECT_NEAR(Time::time(), 1.0, 1e-4);
  EXPECT_NEAR(Time::fixedTime(), 1.0, 1e-4);
  EXPECT_EQ(Time::frameCount(), 60);
  EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f) << "deltaTime inside FixedUpdate is the fixed step";

  // Sixty more frames are one real second but two game seconds: 100 steps join the first 50, while
  // unscaled time goes from 1 to 2.
  Time::SetTimeScale(2);
  Frames(60);
  EXPECT_EQ(counter->steps, 150);
  EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
}

TEST_F(TimeTest, InterpolationIsTheFractionOfAStepSinceTheLastOne) {
  // 0.03 s runs one step and leaves 0.01 s, half of 0.02 s. Another 0.005 s makes 0.015 s, still
  // short of a step, hence 0.75.
  Frames(1, 0.03f);
  EXPECT_NEAR(Time::fixedInterpolation(), 0.5, 1e-4);
  Frames(1, 0.005f);
  EXPECT_NEAR(Time::fixedInterpolation(), 0.75, 1e-4);
}

TEST_F(TimeTest, ALongFrameRunsAtMostTheCapAndDropsTheRest) {
  Frames(1, 1.0f);
  EXPECT_EQ(counter->steps, Engine::config().maxFixedStepsPerFrame);
  // A frame of zero length adds no time, so a further step could only come from time kept back.
  Frames(1, 0);
  EXPECT_EQ(counter->steps, Engine::config().maxFixedStepsPerFrame) << "the backlog is not caught up later";
  EXPECT_LT(Time::fixedInterpolation(), 1.f);
}

TEST_F(TimeTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
  int waited = 0, waitedRealtime = 0;
  // The closure has to be a named local: a lambda coroutine reads its captures from the closure
  // object, which must still exist when the wait ends.
  auto gameWait = [&]() -> Routine {
    co_await WaitSeconds{0.1f};
    ++waited;
  };
  auto realWait = [&]() -> Routine {
    co_await WaitSecondsRealtime{0.1f};
    ++waitedRealtime;
  };
  Frames(1);
  int stepsBefore = counter->steps;
  float timeBefore = Time::time();
  Time::SetTimeScale(0);
  counter->StartCoroutine(gameWait());
  counter->StartCoroutine(realWait());
  Frames(60);

  EXPECT_EQ(counter->steps, stepsBefore) << "no fixed steps while paused";
  EXPECT_FLOAT_EQ(Time::time(), timeBefore);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
  EXPECT_NEAR(Time::unscaledDeltaTime(), kFrame, 1e-6);
  EXPECT_EQ(waited, 0);
  EXPECT_EQ(waitedRealtime, 1);

  Time::SetTimeScale(1);
  // Seven frames are about 0.117 s of game time, just past the 0.1 s wait.
  Frames(7);
  EXPECT_EQ(waited, 1);
  EXPECT_GT(counter->steps, stepsBefore);
}

}  // namespace
