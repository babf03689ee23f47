// Aiming in the level scene: the guide's segments and bounce markers off the walls, the ceiling
// and the floor, presses too low to aim, leaving the play area, and the slider.
#include <cmath>

#include "LevelFixture.h"

namespace {

using engine::Vector2;

// The field's inner faces as the level scene builds them.
constexpr float kWallX = 4.5f * 1.15f;
constexpr float kCeilingY = 0.59f - 4 * 1.15f + 8 * 1.15f + 0.6f;
constexpr float kFloorGuideY = -6.33f;

class LevelAim : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // One brick in the top left corner, out of the way of the aims below.
    WriteLevels({Board(81).Set(8, 8, 1, 50)});
    WriteBalls({3});
    Start(1);
  }
  static Vector2 P(const Json& point) { return {point[0].get<float>(), point[1].get<float>()}; }
  static void ExpectNear(const Json& point, Vector2 expected, const char* what) {
    ASSERT_TRUE(point.is_array()) << what << " is not drawn";
    EXPECT_NEAR(point[0].get<float>(), expected.x, 2e-3f) << what;
    EXPECT_NEAR(point[1].get<float>(), expected.y, 2e-3f) << what;
  }
  // Where a ray from `from` along `d` meets the line x = wallX (or y = lineY).
  static Vector2 AtX(Vector2 from, Vector2 d, float x) { return from + d * ((x - from.x) / d.x); }
  static Vector2 AtY(Vector2 from, Vector2 d, float y) { return from + d * ((y - from.y) / d.y); }
  Json Guide() const { return Level()["guide"]; }
};

TEST_F(LevelAim, TheGuideBouncesOffBothWallsAndMarksEachBounce) {
  const Vector2 launch{0, kLaunchY};
  driver.Pointer(Phase::Down, {-5, -3});
  EXPECT_FALSE(driver.Until("object:Tutorial", 0).ok) << "the first press hides the tutorial";
  const Vector2 d = (Vector2{-5, -3} - launch).normalized();
  const Vector2 first = AtX(launch, d, -kWallX);
  const Vector2 second = AtX(first, {-d.x, d.y}, kWallX);
  const Vector2 third = AtY(second, {d.x, d.y}, kCeilingY);
  const Json guide = Guide();
  ExpectNear(guide["lines"][0][0], launch, "segment 1 start");
  ExpectNear(guide["lines"][0][1], first, "segment 1 end");
  ExpectNear(guide["lines"][1][0], first, "segment 2 start");
  ExpectNear(guide["lines"][1][1], second, "segment 2 end");
  ExpectNear(guide["lines"][2][0], second, "segment 3 start");
  ExpectNear(guide["lines"][2][1], third, "segment 3 end");
  ExpectNear(guide["markers"][0], first, "marker 1");
  ExpectNear(guide["markers"][1], second, "marker 2");
  ExpectNear(guide["markers"][2], third, "marker 3");
  ExpectNear(Level()["direction"], d, "direction");

  // Dragging aims again from the launch point.
  driver.Pointer(Phase::Drag, {5, -3});
  ExpectNear(Guide()["lines"][0][1], AtX(launch, (Vector2{5, -3} - launch).normalized(), kWallX), "dragged");
}

TEST_F(LevelAim, AThirdBounceOffTheFloorIsDrawnOnThePressButNotWhileDragging) {
  const Vector2 launch{0, kLaunchY};
  const Vector2 aim{1, 0};
  const Vector2 d = (aim - launch).normalized();
  const Vector2 first = AtY(launch, d, kCeilingY);
  const Vector2 second = AtY(first, {d.x, -d.y}, kFloorGuideY);
  driver.Pointer(Phase::Down, aim);
  Json guide = Guide();
  ExpectNear(guide["markers"][1], second, "the floor bounce");
  EXPECT_TRUE(guide["lines"][2].is_array()) << "the press draws the bounce off the floor";
  EXPECT_TRUE(guide["markers"][2].is_array());

  driver.Pointer(Phase::Drag, aim);
  guide = Guide();
  ExpectNear(guide["markers"][1], second, "the floor bounce while dragging");
  EXPECT_TRUE(guide["lines"][2].is_null()) << "below -6.32 the third segment is left out while dragging";
  EXPECT_TRUE(guide["markers"][2].is_null());
}

TEST_F(LevelAim, APressTooLowShowsTheBallButAimsAndLaunchesNothing) {
  driver.Pointer(Phase::Down, {2, -6.5f});
  Json level = Level();
  EXPECT_EQ(level["guide"]["lines"], Json::array({nullptr, nullptr, nullptr}));
  EXPECT_EQ(level["labels"]["TxtSllBallStart"], "x3");
  EXPECT_TRUE(driver.Until("object:BallImageStart", 0).ok);
  EXPECT_EQ(level["baseScore"], 10);
  driver.Pointer(Phase::Up, {2, -6.5f});
  driver.Frames(30);
  level = Level();
  EXPECT_EQ(level["ballShooted"], 0);
  EXPECT_TRUE(level["endTurn"].get<bool>());
  EXPECT_TRUE(driver.Until("aiming", 0).ok);
}

TEST_F(LevelAim, LeavingThePlayAreaCancelsTheAimAndTheNextPressStartsAFreshOne) {
  driver.Pointer(Phase::Down, {-2, 0});
  ASSERT_TRUE(Guide()["lines"][0].is_array());
  driver.Pointer(Phase::Exit, {-2, 0});
  EXPECT_EQ(Guide()["lines"], Json::array({nullptr, nullptr, nullptr}));
  EXPECT_EQ(Guide()["markers"], Json::array({nullptr, nullptr, nullptr}));
  driver.Pointer(Phase::Up, {-2, 0});
  driver.Frames(20);
  EXPECT_EQ(Level()["ballShooted"], 0);
  // The next press and release launch as usual.
  Shoot({1, 0});
  driver.Frames(30);
  EXPECT_EQ(Level()["ballShooted"], 3);
}

TEST_F(LevelAim, TheSliderAimsFromNearlyFlatToStraightUpAndLaunchesOnRelease) {
  driver.Call("Slider", "SetValue", {{"value", 0.0}}, "Slider");
  driver.Call("GameControll", "OnPointerDown", nullptr);
  // The slider's direction is not normalised.
  ExpectNear(Level()["direction"], {-1, 0.1f}, "slider at 0");
  const Json guide = Guide();
  const Vector2 hit = AtX({0, kLaunchY}, {-1, 0.1f}, -kWallX);
  ExpectNear(guide["lines"][0][1], hit, "segment to the wall");
  ExpectNear(guide["lines"][1][0], hit, "stub start");
  ExpectNear(guide["lines"][1][1], hit + Vector2{1, 0.1f}.normalized(), "a stub one unit long");
  ExpectNear(guide["markers"][0], hit, "marker");

  driver.Call("Slider", "SetValue", {{"value", 0.5}}, "Slider");
  ExpectNear(Level()["direction"], {0, 1}, "slider at the middle");
  ExpectNear(Guide()["lines"][0][1], {0, kCeilingY}, "straight up to the ceiling");
  driver.Call("GameControll", "OnPointerUp", nullptr);
  driver.Frames(30);
  const Json level = Level();
  EXPECT_EQ(level["ballShooted"], 3);
  EXPECT_FALSE(level["endTurn"].get<bool>());
  EXPECT_EQ(level["guide"]["lines"], Json::array({nullptr, nullptr, nullptr}));
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(driver.State()["level"]["labels"]["TxtSllBallStart"], "x3+0");
}

}  // namespace
