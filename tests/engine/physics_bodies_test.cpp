// Bodies: elastic bounces that keep their speed, sleep and wake, teleports by game code, and the
// interpolated position a renderer draws.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class PhysicsBodiesTest : public PhysicsFixture {};

TEST_F(PhysicsBodiesTest, BallBouncingAThousandTimesInABoxKeepsItsSpeedAndStaysInside) {
  const float half = 2;
  Walls(half, half);
  const float speed = 30;
  Vector2 start = Vector2{0.6f, 0.8f} * speed;  // 0.6/0.8 never repeats the same path
  GameObject* ball = Ball("Ball", {0.3f, -0.2f}, start);
  ContactLog& log = Listen(ball);
  Rigidbody2D& body = BodyOf(ball);
  float worstDrift = 0;
  int steps = 0;
  while (log.collisionEnters < 1000 && steps < 20000) {
    Steps(1);
    ++steps;
    Vector2 p = Pos(ball);
    ASSERT_TRUE(std::fabs(p.x) < half && std::fabs(p.y) < half) << "escaped at step " << steps;
    worstDrift = std::max(worstDrift, std::fabs(body.velocity().magnitude() - speed) / speed);
  }
  EXPECT_GE(log.collisionEnters, 1000);
  EXPECT_LT(worstDrift, 0.001f);
  EXPECT_FALSE(body.IsSleeping());
}

// Box2D by default drops restitution below 1 unit per second; a ball rolling home slowly must
// still bounce back at full speed.
TEST_F(PhysicsBodiesTest, SlowBallBouncesAsElasticallyAsAFastOne) {
  for (float speed : {0.5f, 90.f}) {
    SCOPED_TRACE(speed);
    GameObject* wall = Box("Wall", {1.3f, 0}, {1, 4});
    GameObject* ball = Ball("Ball", {0, 0}, {speed, 0});
    int steps = static_cast<int>(2.f / (speed * kStep)) + 2;  // there and back
    Steps(steps);
    EXPECT_NEAR(BodyOf(ball).velocity().x, -speed, speed * 1e-4f);
    EXPECT_LT(Pos(ball).x, 0.7f);
    GameObject::Destroy(wall);
    GameObject::Destroy(ball);
    Frames(1);
  }
  EXPECT_TRUE(problems_.empty());
}

TEST_F(PhysicsBodiesTest, SleepStopsTheBodyUntilWokenAndTeleportsDoNotWakeIt) {
  GameObject* ball = Ball("Ball", {0, 0}, {5, 0});
  Rigidbody2D& body = BodyOf(ball);
  Steps(5);
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(body.velocity(), (Vector2{0, 0}));
  Vector2 at = Pos(ball);
  Steps(5);
  EXPECT_EQ(Pos(ball), at);

  // Game code rolls the sleeping ball home by its transform; the body follows, still asleep.
  ball->transform().SetPosition(Vector2{-3, 1});
  Steps(1);
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(body.position(), (Vector2{-3, 1}));

  body.WakeUp();
  body.SetVelocity({0, 5});
  Steps(10);
  EXPECT_FALSE(body.IsSleeping());
  EXPECT_NEAR(Pos(ball).y, 2, 1e-3);
  EXPECT_NEAR(Pos(ball).x, -3, 1e-5);
}

TEST_F(PhysicsBodiesTest, PooledBodyStartsAtItsWorldPositionAfterItsHolderMovedWhileItWasInactive) {
  GameObject* holder = Make("Holder", {0, 0}, 0);
  GameObject* ball = Ball("Ball", {0, 0}, {5, 0});
  ball->transform().SetParent(&holder->transform());
  Rigidbody2D& body = BodyOf(ball);
  Steps(1);
  ball->SetActive(false);

  // The holder steps far down while the ball waits in its pool; the ball comes back where the
  // holder has carried it.
  holder->transform().SetPosition(Vector2{0, -40});
  ball->SetActive(true);
  Steps(1);
  EXPECT_NEAR(body.position().x, 0.2f, 1e-4);
  EXPECT_NEAR(body.position().y, -40, 1e-4);

  // Placed at a world point while inactive after another move of the holder, as a launch does.
  ball->SetActive(false);
  holder->transform().SetPosition(Vector2{0, -80});
  ball->transform().SetPosition(Vector2{1, 2});
  body.SetVelocity({0, 5});
  ball->SetActive(true);
  Steps(1);
  EXPECT_NEAR(body.position().x, 1, 1e-4);
  EXPECT_NEAR(body.position().y, 2.1f, 1e-4);
  EXPECT_NEAR(Pos(ball).y, 2.1f, 1e-4);
}

TEST_F(PhysicsBodiesTest, BodyAtRestFallsAsleepAndAVelocityWakesIt) {
  GameObject* ball = Ball("Ball", {0, 0}, {0, 0});
  Rigidbody2D& body = BodyOf(ball);
  Steps(40);  // Box2D puts a body to sleep after half a second at rest
  EXPECT_TRUE(body.IsSleeping());
  body.SetVelocity({1, 0});
  EXPECT_FALSE(body.IsSleeping());
}

TEST_F(PhysicsBodiesTest, KinematicAndStaticBodiesFollowTheirTypes) {
  GameObject* mover = Make("Mover", {0, 0}, 0);
  Rigidbody2D* body = mover->AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);
  mover->AddComponent<BoxCollider2D>();
  body->SetVelocity({2, 0});
  GameObject* ball = Ball("Ball", {3, 0}, {-10, 0});
  Steps(25);
  EXPECT_NEAR(Pos(mover).x, 1, 1e-4);  // not pushed by the ball
  EXPECT_GT(BodyOf(ball).velocity().x, 0);

  body->SetBodyType(RigidbodyType2D::Static);
  EXPECT_EQ(body->velocity(), (Vector2{0, 0}));
  Steps(5);
  EXPECT_NEAR(Pos(mover).x, 1, 1e-4);
}

TEST_F(PhysicsBodiesTest, InterpolatedPositionBlendsTheLastTwoSteps) {
  GameObject* ball = Ball("Ball", {0, 0}, {10, 0});
  Rigidbody2D& body = BodyOf(ball);
  Steps(2);          // x = 0.4 after two steps
  Frames(1, 0.03f);  // one more step (x = 0.6) and half a step left over
  ASSERT_NEAR(Time::fixedInterpolation(), 0.5f, 1e-3);
  EXPECT_NEAR(body.interpolatedPosition().x, 0.6f, 1e-4);  // interpolation off: the last step
  body.SetInterpolate(true);
  EXPECT_NEAR(body.interpolatedPosition().x, 0.5f, 1e-4);
  // Moved by game code since the step: drawn where the transform is.
  ball->transform().SetPosition(Vector2{3, 3});
  EXPECT_EQ(body.interpolatedPosition(), (Vector2{3, 3}));
  Steps(1);                                                // from x = 3 to 3.2, and again half a step left over
  EXPECT_NEAR(body.interpolatedPosition().x, 3.1f, 1e-3);  // the teleport is not smeared across the step
}

TEST_F(PhysicsBodiesTest, SharedMaterialChangeReachesItsColliders) {
  Box("Wall", {2, 0}, {1, 4});
  GameObject* ball = Ball("Ball", {0, 0}, {10, 0});
  bouncy_->SetBounciness(0);
  Steps(30);
  EXPECT_NEAR(BodyOf(ball).velocity().x, 0, 1e-3);  // no bounce: it stopped at the wall
  bouncy_->SetBounciness(1);
  ball->transform().SetPosition(Vector2{0, 1});
  BodyOf(ball).SetVelocity({10, 0});
  Steps(30);
  EXPECT_NEAR(BodyOf(ball).velocity().x, -10, 1e-3);
}

}  // namespace
