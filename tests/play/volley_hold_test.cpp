// Holding the finger on the board during a volley runs it at twice its speed: more of the same fixed
// steps in each frame, so the volley ends on the very board it would have ended on, only sooner.
#include <filesystem>
#include <string>

#include "LevelFixture.h"

namespace {

class VolleyHold : public LevelFixture {
 protected:
  // A ceiling of unbreakable squares over rows of bricks that take many hits: sixty balls keep the
  // volley going past its first speed-up.
  static Board Rows() {
    Board b = Ceiling();
    for (int r = 3; r < 6; ++r)
      for (int c = 0; c < 9; ++c)
        if ((r + c) % 2 == 0) b.Set(r, c, 1, 8 + 3 * r + c);
    b.Set(2, 6, 21, 1);
    return b;
  }
  struct Outcome {
    Json level;
    int frames = 0;
  };
  // One volley aimed to the left of straight up; with `hold` the finger comes down on the board
  // about half a second in and stays until the volley is back.
  Outcome PlayVolley(bool hold) {
    std::filesystem::remove_all(dataDir());
    Start(1, 7);
    Shoot({-1.3f, 0});
    // An odd number of frames: the held frames then fall between the unheld ones, and a timer
    // counted in frames instead of fixed steps would fire a step later.
    int frames = 31;
    driver.Frames(frames);
    if (hold) {
      driver.Pointer(Phase::Down, {2, -2});
      ++frames;
      EXPECT_EQ(driver.State()["time_scale"].get<float>(), 2.f) << "the held volley runs twice as fast";
    }
    while (!driver.Until("aiming", 0).ok && frames < 60 * 60) {
      driver.Frames(1);
      ++frames;
    }
    EXPECT_EQ(driver.State()["time_scale"].get<float>(), 1.f) << "the next turn is at the rules' speed";
    if (hold) driver.Pointer(Phase::Up, {2, -2});
    Outcome out{Level(), frames};
    GameApp::Stop();
    return out;
  }
};

TEST_F(VolleyHold, AHeldVolleyEndsOnTheSameBoardInFewerFrames) {
  WriteLevels({Rows()});
  WriteBalls({60});
  const Outcome free = PlayVolley(false);
  ASSERT_EQ(free.level["ballShooted"], 60);
  const Outcome held = PlayVolley(true);
  for (const char* key : {"keys", "values", "objects", "score", "posBallFirst", "otherBall", "slMoveNext"})
    EXPECT_EQ(held.level[key], free.level[key]) << key;
  EXPECT_LT(held.frames, free.frames * 3 / 4) << "held " << held.frames << " frames, free " << free.frames;
  EXPECT_NE(free.level["score"], 0) << "the volley broke bricks";
}

TEST_F(VolleyHold, APressBetweenVolleysAimsAndARelaunchIsAtTheRulesSpeed) {
  WriteLevels({Rows()});
  WriteBalls({3});
  Start(1);
  driver.Pointer(Phase::Down, {2, -2});
  EXPECT_EQ(driver.State()["time_scale"].get<float>(), 1.f) << "a press between volleys only aims";
  EXPECT_FALSE(Level()["guide"]["lines"][0].is_null());
  driver.Pointer(Phase::Up, {2, -2});
  driver.Pointer(Phase::Down, {0, 0});
  EXPECT_EQ(driver.State()["time_scale"].get<float>(), 2.f);
  driver.Pointer(Phase::Up, {0, 0});
  EXPECT_EQ(driver.State()["time_scale"].get<float>(), 1.f) << "releasing returns to the rules' speed";
  EXPECT_FALSE(Level()["endTurn"].get<bool>()) << "the release during a volley launches nothing";
}

}  // namespace
