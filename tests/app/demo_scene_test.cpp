// The demo scene played headless through the driver's C++ API, as a player would: aim by
// dragging, release, wait for the balls, read the state.
#include <cmath>
#include <functional>
#include <string>

#include "GameFixture.h"
#include "app/DriverError.h"
#include "engine/runtime/Engine.h"

namespace {

using Json = Driver::Json;
using Phase = Driver::PointerPhase;

class DemoSceneTest : public GameFixture {
 protected:
  Json Demo() const { return driver.State()["demo"]; }

  // Press, drag to the aim point and release there: one volley along that aim.
  void Volley(engine::Vector2 press, engine::Vector2 aim) {
    driver.Pointer(Phase::Down, press);
    driver.Pointer(Phase::Drag, {(press.x + aim.x) / 2, (press.y + aim.y) / 2});
    driver.Pointer(Phase::Drag, aim);
    driver.Pointer(Phase::Up, aim);
  }

  static int Sum(const Json& counts) {
    int total = 0;
    for (auto& [name, hits] : counts.items()) total += hits.get<int>();
    return total;
  }
};

TEST_F(DemoSceneTest, StartsIdleWithEveryBallAtTheLaunchPoint) {
  const Json s = driver.State();
  EXPECT_EQ(s["scene"], "Demo");
  EXPECT_EQ(s["build_index"], 10);
  const Json demo = s["demo"];
  EXPECT_TRUE(demo["balls_home"].get<bool>());
  EXPECT_FALSE(demo["aiming"].get<bool>());
  EXPECT_EQ(demo["launch"], Json::array({0.f, -6.22f}));
  EXPECT_EQ(demo["balls"].size(), 15u);
  for (auto& ball : demo["balls"]) EXPECT_EQ(ball["pos"], demo["launch"]);
  // Walls and shapes, each counting its hits.
  EXPECT_GE(demo["obstacles"].size(), 3u + 5u);
  EXPECT_EQ(Sum(demo["obstacles"]), 0);
}

TEST_F(DemoSceneTest, PressingAboveTheLineAimsAndTracesTheGuideToASurface) {
  driver.Pointer(Phase::Down, {2.f, 1.f});
  Json demo = Demo();
  ASSERT_TRUE(demo["aiming"].get<bool>());
  const float dx = demo["direction"][0], dy = demo["direction"][1];
  EXPECT_NEAR(dx * dx + dy * dy, 1.f, 1e-5f);
  EXPECT_NEAR(dy / dx, (1.f + 6.22f) / 2.f, 1e-3f);  // toward the pointer
  ASSERT_TRUE(demo["guide_hit"].is_array());
  EXPECT_GT(demo["guide_hit"][1].get<float>(), -6.22f);

  // A flat aim is held at the steepest allowed angle.
  driver.Pointer(Phase::Drag, {5.f, -5.9f});
  demo = Demo();
  EXPECT_NEAR(std::atan2(demo["direction"][1].get<float>(), demo["direction"][0].get<float>()) * 180 / 3.14159265f,
              8.f, 1e-3f);

  // Leaving the window drops the aim; nothing is launched.
  driver.Pointer(Phase::Exit, {5.f, -5.9f});
  driver.Pointer(Phase::Up, {5.f, -5.9f});
  demo = Demo();
  EXPECT_FALSE(demo["aiming"].get<bool>());
  EXPECT_EQ(demo["volleys"], 0);
  EXPECT_TRUE(demo["balls_home"].get<bool>());
  for (auto& ball : demo["balls"]) EXPECT_EQ(ball["state"], "home");
}

TEST_F(DemoSceneTest, APressAtTheLaunchLineLaunchesNothing) {
  driver.Pointer(Phase::Down, {1.f, -6.1f});
  driver.Pointer(Phase::Up, {1.f, -6.1f});
  driver.Frames(30);
  const Json demo = Demo();
  EXPECT_FALSE(demo["aiming"].get<bool>());
  EXPECT_EQ(demo["volleys"], 0);
  for (auto& ball : demo["balls"]) EXPECT_EQ(ball["state"], "home");
}

TEST_F(DemoSceneTest, AVolleyBouncesAroundAndGathersWhereTheFirstBallLanded) {
  Volley({0.5f, -2.f}, {1.5f, 2.f});
  Json demo = Demo();
  EXPECT_FALSE(demo["balls_home"].get<bool>());
  // Balls leave one after another, not all at once.
  int flying = 0;
  for (auto& ball : demo["balls"]) flying += ball["state"] == "flying";
  EXPECT_GE(flying, 1);
  EXPECT_LT(flying, 15);

  const auto r = driver.Until("balls_home", 60);
  ASSERT_TRUE(r.ok) << demo.dump();
  demo = Demo();
  EXPECT_EQ(demo["volleys"], 1);
  // Every ball bounced and every bounce was seen from both sides of the contact.
  for (auto& ball : demo["balls"]) {
    EXPECT_EQ(ball["state"], "home");
    EXPECT_GT(ball["hits"].get<int>(), 0);
    EXPECT_EQ(ball["pos"], demo["launch"]);
    EXPECT_EQ(ball["vel"], Json::array({0.f, 0.f}));
  }
  EXPECT_GT(demo["ball_hits"].get<int>(), 15);
  EXPECT_EQ(Sum(demo["obstacles"]), demo["ball_hits"].get<int>());
  // The next launch point is on the bottom line, inside the walls.
  EXPECT_FLOAT_EQ(demo["launch"][1].get<float>(), -6.22f);
  EXPECT_LT(std::fabs(demo["launch"][0].get<float>()), 5.2f);
}

TEST_F(DemoSceneTest, NoAimDuringAVolley) {
  Volley({0.f, 0.f}, {-1.f, 3.f});
  driver.Pointer(Phase::Down, {2.f, 2.f});
  EXPECT_FALSE(Demo()["aiming"].get<bool>());
  ASSERT_TRUE(driver.Until("balls_home", 60).ok);
  driver.Pointer(Phase::Down, {2.f, 2.f});
  EXPECT_TRUE(Demo()["aiming"].get<bool>());
}

TEST_F(DemoSceneTest, LaunchOperationAndTheBackKey) {
  const Json direction = driver.Call("Launcher", "Launch", {{"angle", 60}});
  EXPECT_NEAR(direction[0].get<float>(), 0.5f, 1e-5f);
  EXPECT_THROW(driver.Call("Launcher", "Launch", {{"angle", 60}}), DriverError);  // a volley is out
  EXPECT_THROW(driver.Call("Launcher", "Launch", Json()), DriverError);
  ASSERT_TRUE(driver.Until("balls_home", 60).ok);

  // Back drops an aim first, and only then leaves the demo.
  driver.Pointer(Phase::Down, {0.f, 3.f});
  driver.Key("back");
  EXPECT_FALSE(Demo()["aiming"].get<bool>());
  EXPECT_FALSE(engine::Engine::QuitRequested());
  driver.Key("back");
  EXPECT_TRUE(engine::Engine::QuitRequested());
}

TEST_F(DemoSceneTest, TheSameSeedAndInputGiveTheSameGame) {
  auto play = [&](engine::Vector2 aim) {
    Volley({0.f, -3.f}, aim);
    EXPECT_TRUE(driver.Until("balls_home", 60).ok);
    Volley({0.f, -3.f}, {-aim.x, aim.y});
    driver.Frames(90);  // stop mid-volley, balls in flight
    return std::hash<std::string>{}(driver.State().dump());
  };
  const size_t first = play({1.2f, 3.f});
  Restart(7);
  EXPECT_EQ(play({1.2f, 3.f}), first);
  Restart(7);
  EXPECT_NE(play({1.3f, 3.f}), first);
}

}  // namespace
