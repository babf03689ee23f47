// Contacts: which callback fires for solids and triggers, the layer collision matrix (also when
// layers or the matrix change at run time), kinematic triggers, and callbacks that destroy or
// deactivate objects.
#include "PhysicsFixture.h"

#include "engine/physics/LayerMask.h"

using namespace engine;

namespace {

class PhysicsContactsTest : public PhysicsFixture {};

TEST_F(PhysicsContactsTest, SolidPairCollidesOnceWithNormalsPointingAtEachSide) {
  GameObject* wall = Box("Wall", {2, 0}, {1, 4});
  GameObject* ball = Ball("Ball", {0, 0}, {10, 0});
  ContactLog& ballLog = Listen(ball);
  ContactLog& wallLog = Listen(wall);
  Steps(30);

  EXPECT_EQ(ballLog.collisionEnters, 1);
  EXPECT_EQ(wallLog.collisionEnters, 1);
  EXPECT_EQ(ballLog.triggerEnters + wallLog.triggerEnters, 0);
  // The ball sees the wall: collider is the other side, otherCollider its own.
  const Collision2D& hit = ballLog.last;
  EXPECT_EQ(hit.gameObject, wall);
  EXPECT_EQ(hit.collider, wall->GetComponent<BoxCollider2D>());
  EXPECT_EQ(hit.otherCollider, ball->GetComponent<CircleCollider2D>());
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4);  // from the wall toward the ball
  ASSERT_EQ(hit.contactCount, 1);
  EXPECT_NEAR(hit.GetContact(0).point.x, 1.5f, 0.02f);
  EXPECT_NEAR(hit.relativeVelocity.x, -10, 1e-3);
  // The wall sees the ball coming at it.
  EXPECT_EQ(wallLog.last.gameObject, ball);
  EXPECT_EQ(wallLog.last.rigidbody, &BodyOf(ball));
  EXPECT_NEAR(wallLog.last.normal.x, 1, 1e-4);
  EXPECT_NEAR(wallLog.last.relativeVelocity.x, 10, 1e-3);
  // Bounced back and left the wall.
  EXPECT_LT(BodyOf(ball).velocity().x, 0);
  EXPECT_EQ(ballLog.collisionExits, 1);
}

TEST_F(PhysicsContactsTest, TriggerReportsEnterAndExitOnceToBothSidesAndDoesNotStopTheBall) {
  GameObject* zone = Trigger("Zone", {2, 0}, {1, 4}, 19);
  GameObject* ball = Ball("Ball", {0, 0}, {10, 0});
  ContactLog& ballLog = Listen(ball);
  ContactLog& zoneLog = Listen(zone);
  Steps(40);

  EXPECT_EQ(ballLog.triggerEnters, 1);
  EXPECT_EQ(zoneLog.triggerEnters, 1);
  EXPECT_EQ(ballLog.triggerExits, 1);
  EXPECT_EQ(zoneLog.triggerExits, 1);
  EXPECT_EQ(ballLog.lastTrigger, zone);
  EXPECT_EQ(zoneLog.lastTrigger, ball);
  EXPECT_EQ(ballLog.collisionEnters + zoneLog.collisionEnters, 0);
  EXPECT_GT(Pos(ball).x, 3);
  EXPECT_NEAR(BodyOf(ball).velocity().x, 10, 1e-4);
}

// Balls of one layer pass through each other; a wall on an ignored layer neither collides nor
// triggers, a wall on another layer does.
TEST_F(PhysicsContactsTest, IgnoredLayerPairsNeverCollideOrTrigger) {
  struct Case {
    const char* what;
    int ballLayer, otherLayer;
    bool trigger;
    bool ignore;
    bool meets;
  };
  const Case cases[] = {
      {"balls of one layer ignored", 9, 9, false, true, false},
      {"solid on an ignored layer", 9, 16, false, true, false},
      {"trigger on an ignored layer", 9, 17, true, true, false},
      {"solid on a colliding layer", 9, 10, false, false, true},
      {"trigger on a colliding layer", 9, 13, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Physics2D::ResetSettings();
    if (c.ignore) Physics2D::IgnoreLayerCollision(c.ballLayer, c.otherLayer);
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(c.otherLayer, c.ballLayer), c.ignore);
    GameObject* ball = Ball("Ball", {0, 0}, {10, 0}, c.ballLayer);
    GameObject* other = c.otherLayer == c.ballLayer ? Ball("Other", {2, 0}, {-10, 0}, c.otherLayer)
                                                    : Box("Other", {2, 0}, {1, 4}, c.otherLayer);
    other->GetComponent<Collider2D>()->SetIsTrigger(c.trigger);
    ContactLog& log = Listen(ball);
    ContactLog& otherLog = Listen(other);
    Steps(30);
    int meetings = log.collisionEnters + log.triggerEnters;
    EXPECT_EQ(meetings, c.meets ? 1 : 0);
    EXPECT_EQ(otherLog.collisionEnters + otherLog.triggerEnters, meetings);
    GameObject::Destroy(ball);
    GameObject::Destroy(other);
    Frames(1);
  }
}

// Regression: a scene's IgnoreLayerCollision leaked into the next engine session.
TEST_F(PhysicsContactsTest, NewEngineSessionStartsWithEveryLayerColliding) {
  Physics2D::IgnoreLayerCollision(9, 9);
  Physics2D::SetQueriesHitTriggers(true);
  Restart();
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 9));
  EXPECT_FALSE(Physics2D::queriesHitTriggers());
}

TEST_F(PhysicsContactsTest, LayerChangeAtRunTimeRefiltersTheObject) {
  Physics2D::IgnoreLayerCollision(9, 16);
  Walls(2, 2, 16);  // guide-only walls: balls pass through
  GameObject* ball = Ball("Ball", {0, 0}, {10, 0});
  ContactLog& log = Listen(ball);
  Steps(20);
  EXPECT_EQ(log.collisionEnters, 0);
  EXPECT_GT(Pos(ball).x, 3);

  // Back inside, and the ball now on a layer that meets the walls.
  ball->transform().SetPosition(Vector2{0, 0});
  ball->SetLayer(10);
  Steps(20);
  EXPECT_GE(log.collisionEnters, 1);
  EXPECT_LT(Pos(ball).x, 2);
}

// The shapes overlap already when the layer changes: only a refilter of the pair can start or
// end the contact.
TEST_F(PhysicsContactsTest, LayerChangeStartsAndEndsAnOverlapInProgress) {
  Physics2D::IgnoreLayerCollision(9, 13);
  GameObject* zone = Trigger("Blast", {0, 0}, {4, 4}, 13);
  GameObject* ball = Ball("Ball", {0, 0}, {0, 0});
  ContactLog& zoneLog = Listen(zone);
  Steps(2);
  EXPECT_EQ(zoneLog.triggerEnters, 0);
  ball->SetLayer(10);
  Steps(2);
  EXPECT_EQ(zoneLog.triggerEnters, 1);
  ball->SetLayer(9);
  Steps(2);
  EXPECT_EQ(zoneLog.triggerExits, 1);
}

TEST_F(PhysicsContactsTest, MatrixChangeEndsAContactInProgressAndRestoresIt) {
  GameObject* zone = Trigger("Zone", {0, 0}, {4, 4}, 13);
  GameObject* ball = Ball("Ball", {0, 0}, {0, 0});
  ContactLog& log = Listen(ball);
  ContactLog& zoneLog = Listen(zone);
  Steps(2);
  ASSERT_EQ(log.triggerEnters, 1);

  Physics2D::IgnoreLayerCollision(9, 13);
  Steps(2);
  EXPECT_EQ(log.triggerExits, 1);
  Physics2D::IgnoreLayerCollision(9, 13, false);
  BodyOf(ball).WakeUp();
  Steps(2);
  EXPECT_EQ(log.triggerEnters, 2);
  EXPECT_EQ(zoneLog.triggerEnters, 2);
}

// Box2D only pairs shapes when a dynamic body takes part; a kinematic brick carried into a
// static trigger must still be reported, and two static shapes never are.
TEST_F(PhysicsContactsTest, KinematicBodyEntersAndLeavesStaticTrigger) {
  GameObject* line = Trigger("BottomLine", {0, -6}, {10, 0.2f}, 0);
  GameObject* brick = Box("Brick", {0, -4}, {1, 1}, 10);
  brick->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* still = Box("StaticBrick", {3, -4}, {1, 1}, 10);
  ContactLog& stillLog = Listen(still);
  ContactLog& lineLog = Listen(line);
  ContactLog& brickLog = Listen(brick);
  Steps(2);
  EXPECT_EQ(lineLog.triggerEnters, 0);

  brick->transform().SetPosition(Vector2{0, -5.5f});
  still->transform().SetPosition(Vector2{3, -5.5f});
  Steps(1);
  EXPECT_EQ(lineLog.triggerEnters, 1);
  EXPECT_EQ(brickLog.triggerEnters, 1);
  EXPECT_EQ(lineLog.lastTrigger, brick);
  Steps(3);
  EXPECT_EQ(lineLog.triggerEnters, 1);  // once per entry

  brick->transform().SetPosition(Vector2{0, -4});
  Steps(1);
  EXPECT_EQ(lineLog.triggerExits, 1);
  EXPECT_EQ(brickLog.triggerExits, 1);
  EXPECT_EQ(stillLog.triggerEnters, 0);
}

TEST_F(PhysicsContactsTest, CallbacksMayDestroyDeactivateAndSteerSafely) {
  // Two balls reach one brick in the same step; the brick breaks on the first hit.
  GameObject* brick = Box("Brick", {0, 0}, {1, 1}, 10);
  GameObject* left = Ball("Left", {-1, 0}, {10, 0});
  GameObject* right = Ball("Right", {1, 0}, {-10, 0});
  GameObject* wall = Box("Wall", {0, 3}, {4, 0.5f});
  GameObject* third = Ball("Third", {0, 2}, {0, 10});
  int brickHits = 0;  // the brick's own log goes with it at the end of the frame
  Listen(brick).onCollision = [&](const Collision2D&) {
    ++brickHits;
    GameObject::Destroy(brick);
  };
  Handle<GameObject> brickHandle(brick);
  ContactLog& leftLog = Listen(left);
  leftLog.onCollision = [&](const Collision2D&) { BodyOf(left).SetVelocity({0, -5}); };
  ContactLog& thirdLog = Listen(third);
  thirdLog.onCollision = [&](const Collision2D&) { third->SetActive(false); };
  ContactLog& wallLog = Listen(wall);
  ContactLog& rightLog = Listen(right);
  Steps(10);

  EXPECT_EQ(brickHits, 1);
  EXPECT_FALSE(brickHandle);
  EXPECT_EQ(leftLog.collisionEnters, 1);
  EXPECT_EQ(rightLog.collisionEnters, 1);
  EXPECT_LT(Pos(left).y, -0.2f);  // steered from inside its callback
  // The deactivated ball stopped where it hit, and the wall heard it leave.
  EXPECT_EQ(thirdLog.collisionEnters, 1);
  EXPECT_EQ(thirdLog.collisionExits, 0);
  EXPECT_EQ(wallLog.collisionExits, 1);
  EXPECT_FALSE(BodyOf(third).simulated());
  Vector2 stoppedAt = Pos(third);
  Steps(5);
  EXPECT_EQ(Pos(third), stoppedAt);
  EXPECT_TRUE(problems_.empty());
}

TEST_F(PhysicsContactsTest, DeactivatedObjectGetsNoCallbacksAndItsBodyComesBackOnReactivation) {
  GameObject* wall = Box("Wall", {2, 0}, {1, 4});
  GameObject* ball = Ball("Ball", {0, 0}, {10, 0});
  ContactLog& wallLog = Listen(wall);
  ball->SetActive(false);
  Steps(20);
  EXPECT_EQ(Pos(ball), (Vector2{0, 0}));
  EXPECT_EQ(wallLog.collisionEnters, 0);
  // Placed and launched while inactive, as a pool does, then activated.
  ball->transform().SetPosition(Vector2{0, 1});
  BodyOf(ball).SetVelocity({10, 0});
  ball->SetActive(true);
  EXPECT_TRUE(BodyOf(ball).simulated());
  Steps(20);
  EXPECT_EQ(wallLog.collisionEnters, 1);
  EXPECT_NEAR(Pos(ball).y, 1, 1e-4);
}

TEST_F(PhysicsContactsTest, DisabledColliderPassesThroughWhileItsBodyKeepsMoving) {
  GameObject* wall = Box("Wall", {2, 0}, {1, 4});
  GameObject* ball = Ball("Ball", {0, 0}, {10, 0});
  ContactLog& wallLog = Listen(wall);
  ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
  Steps(30);
  EXPECT_GT(Pos(ball).x, 3);
  EXPECT_EQ(wallLog.collisionEnters, 0);
  EXPECT_FALSE(ball->GetComponent<CircleCollider2D>()->hasShape());
}

TEST_F(PhysicsContactsTest, ColliderOnAChildReportsToTheChildAndToTheBodyOwner) {
  GameObject* wall = Box("Wall", {3, 0}, {1, 4});
  GameObject* carrier = Make("Carrier", {0, 0}, 9);
  Rigidbody2D* body = carrier->AddComponent<Rigidbody2D>();
  GameObject* bumper = GameObject::Create("Bumper", &carrier->transform());
  bumper->transform().SetLocalPosition({1, 0, 0});
  bumper->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  body->SetVelocity({5, 0});
  ContactLog& carrierLog = Listen(carrier);
  ContactLog& bumperLog = Listen(bumper);
  ContactLog& wallLog = Listen(wall);
  EXPECT_EQ(bumper->GetComponent<BoxCollider2D>()->attachedRigidbody(), body);
  Steps(30);
  EXPECT_EQ(bumperLog.collisionEnters, 1);
  EXPECT_EQ(carrierLog.collisionEnters, 1);
  EXPECT_EQ(wallLog.last.gameObject, bumper);
  EXPECT_NEAR(Pos(bumper).x, 2.25f, 0.03f);  // stopped against the wall, not through it
}

}  // namespace
