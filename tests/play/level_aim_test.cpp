// Aiming in the level scene: the guide's segments and bounce markers off the walls, the ceiling
// and the floor, presses too low to aim, the tip's tap, drags over the HUD, and the slider.
#include <cmath>

#include "LevelFixture.h"

namespace {

using engine::Vector2;

// Where the ball's centre turns at the field's inner faces as the level scene builds them.
constexpr float kBallRadius = 0.13f;
constexpr float kWallX = 4.5f * 1.15f - kBallRadius;
constexpr float kCeilingY = 0.59f - 4 * 1.15f + 8 * 1.15f + 0.6f - kBallRadius;
constexpr float kFloorY = -6.22f - 0.15f + kBallRadius;

class LevelAim : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // One brick in the top left corner, out of the way of the aims below.
    WriteLevels({Board(81).Set(8, 8, 1, 50)});
    WriteBalls({3});
    closeTip = false;
    Start(1);
    CloseTip();
  }
  // Level 1 opens with its tip; a tap closes it and nothing else.
  void CloseTip() {
    ASSERT_TRUE(driver.Until("object:Tutorial", 0).ok);
    Shoot({-2, 0});
    ASSERT_FALSE(driver.Until("object:Tutorial", 0).ok) << "the tap closes the tip";
    driver.Frames(30);
    ASSERT_EQ(Level()["ballShooted"], 0) << "the tap on the tip launches nothing";
    ASSERT_EQ(Guide()["lines"], Json::array({nullptr, nullptr, nullptr})) << "and draws no guide";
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

TEST_F(LevelAim, TheGuideEndsOnTheFloorWhereTheBallLands) {
  const Vector2 launch{0, kLaunchY};
  const Vector2 aim{1, 0};
  const Vector2 d = (aim - launch).normalized();
  const Vector2 first = AtY(launch, d, kCeilingY);
  const Vector2 second = AtY(first, {d.x, -d.y}, kFloorY);
  for (const Phase phase : {Phase::Down, Phase::Drag}) {
    driver.Pointer(phase, aim);
    const Json guide = Guide();
    ExpectNear(guide["markers"][1], second, "the landing");
    EXPECT_TRUE(guide["lines"][2].is_null()) << "nothing is drawn past the floor";
    EXPECT_TRUE(guide["markers"][2].is_null());
  }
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

TEST_F(LevelAim, TheAimFollowsTheFingerOverTheHudAndTheReleaseLaunchesAlongTheGuide) {
  driver.Pointer(Phase::Down, {-2, 0});
  ASSERT_TRUE(Guide()["lines"][0].is_array());
  // Above the top wall, in the HUD band, and out of the play area altogether.
  const Vector2 overHud{3, 9.5f};
  driver.Pointer(Phase::Drag, overHud);
  driver.Pointer(Phase::Exit, overHud);
  const Vector2 d = (overHud - Vector2{0, kLaunchY}).normalized();
  ExpectNear(Level()["direction"], d, "the aim follows the finger");
  const Json shown = Guide();
  ExpectNear(shown["lines"][0][1], AtY({0, kLaunchY}, d, kCeilingY), "the guide is drawn to the ceiling");
  ASSERT_TRUE(shown["markers"][0].is_array());
  // Dragged below the launch line the aim stays at the flattest angle, as the slider's ends.
  driver.Pointer(Phase::Drag, {-4, -7.5f});
  const Vector2 flat = Vector2{-1, 0.1f}.normalized();
  ExpectNear(Level()["direction"], flat, "clamped to the flattest aim");
  driver.Pointer(Phase::Drag, overHud);
  driver.Pointer(Phase::Up, overHud);
  driver.Frames(30);
  const Json level = Level();
  EXPECT_EQ(level["ballShooted"], 3) << "the release launches";
  ExpectNear(level["direction"], d, "along the guide that was shown");
}

TEST_F(LevelAim, TheSliderAimsFromNearlyFlatToStraightUpAndLaunchesOnRelease) {
  driver.Call("Slider", "SetValue", {{"value", 0.0}}, "Slider");
  driver.Call("GameControll", "OnPointerDown", nullptr);
  // The slider's direction is not normalised.
  ExpectNear(Level()["direction"], {-1, 0.1f}, "slider at 0");
  const Json guide = Guide();
  const Vector2 hit = AtX({0, kLaunchY}, {-1, 0.1f}, -kWallX);
  ExpectNear(guide["lines"][0][1], hit, "segment to the wall");
  ExpectNear(guide["lines"][1][0], hit, "the bounce starts at the wall");
  ExpectNear(guide["lines"][1][1], AtX(hit, Vector2{1, 0.1f}.normalized(), kWallX), "and reaches the other wall");
  ExpectNear(guide["markers"][0], hit, "marker");

  driver.Call("Slider", "SetValue", {{"value", 0.5}}, "Slider");
  ExpectNear(Level()["direction"], {0, 1}, "slider at the middle");
  ExpectNear(Guide()["lines"][0][1], {0, kCeilingY}, "straight up to the ceiling");
  ExpectNear(Guide()["markers"][1], {0, kFloorY}, "and back down to the floor");
  driver.Call("GameControll", "OnPointerUp", nullptr);
  driver.Frames(30);
  const Json level = Level();
  EXPECT_EQ(level["ballShooted"], 3);
  EXPECT_FALSE(level["endTurn"].get<bool>());
  EXPECT_EQ(level["guide"]["lines"], Json::array({nullptr, nullptr, nullptr}));
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(driver.State()["level"]["labels"]["TxtSllBallStart"], "x3+0");
}

// A touch aim's three segments leave nothing behind in the slider's guide: every segment drawn
// has its marker at its end.
TEST_F(LevelAim, TheSliderGuideKeepsNoSegmentOfAnEarlierAim) {
  driver.Pointer(Phase::Down, {-5, -3});
  ASSERT_TRUE(Guide()["lines"][2].is_array());
  driver.Pointer(Phase::Up, {-5, -3});
  ASSERT_TRUE(UntilTurnOver());
  driver.Call("Slider", "SetValue", {{"value", 0.5}}, "Slider");
  driver.Call("GameControll", "OnPointerDown", nullptr);
  for (const double value : {0.5, 0.3}) {
    driver.Call("Slider", "SetValue", {{"value", value}}, "Slider");
    const Json guide = Guide();
    for (int i = 0; i < 3; ++i) {
      if (guide["lines"][i].is_null()) continue;
      ASSERT_TRUE(guide["markers"][i].is_array()) << "segment " << i + 1 << " at " << value << " has no marker";
      ExpectNear(guide["lines"][i][1], P(guide["markers"][i]), "the segment ends at its marker");
    }
  }
}

}  // namespace
