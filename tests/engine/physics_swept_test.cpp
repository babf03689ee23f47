// The swept-circle solver that moves the balls: bounces against the exact mirror reflection, the
// contact it reports, triggers in path order, leaving triggers when the ball stops being
// simulated, no escape or tunnelling over a long fast run, and runs that repeat exactly.
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// Writes every contact callback of its object into one shared list, in delivery order.
class PathLog : public Component {
 public:
  explicit PathLog(std::vector<std::string>& out) : out_(out) {}
  void OnCollisionEnter2D(const Collision2D& c) override { out_.push_back("hit " + c.gameObject->name()); }
  void OnTriggerEnter2D(Collider2D& other) override { out_.push_back("in " + other.gameObject().name()); }
  void OnTriggerExit2D(Collider2D& other) override { out_.push_back("out " + other.gameObject().name()); }

 private:
  std::vector<std::string>& out_;
};

Vector2 Mirror(Vector2 v, Vector2 n) { return v - 2 * Vector2::Dot(v, n) * n; }

class SweptSolverTest : public PhysicsFixture {
 protected:
  static constexpr float kRadius = 0.13f;

  GameObject* SweptBall(const std::string& name, Vector2 at, Vector2 velocity) {
    GameObject* o = Ball(name, at, velocity, 9, kRadius);
    auto& body = BodyOf(o);
    body.SetBullet(false);
    body.SetSweptCircle(true);
    return o;
  }

  static GameObject* Polygon(const std::string& name, Vector2 at, std::vector<Vector2> points) {
    GameObject* o = Make(name, at, 0);
    o->AddComponent<PolygonCollider2D>()->SetPoints(std::move(points));
    return o;
  }

  /// Steps until the ball has reported its first collision; false if none came in max steps.
  static bool StepToFirstHit(ContactLog& log, int max = 200) {
    for (int i = 0; i < max && log.collisionEnters == 0; ++i) Steps(1);
    return log.collisionEnters > 0;
  }
};

// Each case aims a ball so that its first touch has a known surface normal: the velocity after it
// must be the exact mirror image, the reported normal that normal and the point on the surface.
TEST_F(SweptSolverTest, BouncesAreTheExactMirrorReflection) {
  const Vector2 corner{0.5f, 0.5f};
  const Vector2 cornerNormal = Vector2{2, 1}.normalized();
  const Vector2 slope = Vector2{1, 1}.normalized();  // outward normal of the triangle's long side
  struct Case {
    const char* what;
    std::function<void()> build;
    Vector2 from, velocity, normal;
  };
  const Case cases[] = {
      {"wall from the left",
       [] {
         Box("Wall", {3, 0}, {1, 10});
       },
       {0, 0},
       {60, 17},
       {-1, 0}},
      {"wall at a grazing angle",
       [] {
         Box("Wall", {0, -3}, {20, 1});
       },
       {-6, 0},
       {35, -9},
       {0, 1}},
      {"box top face",
       [] {
         Box("Brick", {0, 0}, {1, 1});
       },
       {-0.3f, 3},
       {5, -50},
       {0, 1}},
      {"box side face",
       [] {
         Box("Brick", {0, 0}, {1, 1});
       },
       {-3, 0.2f},
       {55, 4},
       {-1, 0}},
      {"box corner",
       [] {
         Box("Brick", {0, 0}, {1, 1});
       },
       // Comes at the corner along a line that touches it with the chosen normal.
       corner + kRadius * cornerNormal - 0.05f * Vector2{-40, -30},
       {-40, -30},
       cornerNormal},
      {"triangle's slanted side",
       [] {
         Polygon("Tri", {0, 0}, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}});
       },
       {1.5f, 1.2f},
       {-40, -35},
       slope},
      {"seam between two bricks",
       [] {
         Box("BrickA", {-0.5f, 0}, {1, 1});
         Box("BrickB", {0.5f, 0}, {1, 1});
       },
       {-0.822f, 2},
       {24, -40},
       {0, 1}},
      {"seam at a grazing angle",
       [] {
         Box("BrickA", {-0.5f, 0}, {1, 1});
         Box("BrickB", {0.5f, 0}, {1, 1});
       },
       {-1.7f, 0.8f},
       {79, -8},
       {0, 1}},
      {"round obstacle",
       [] {
         GameObject* o = Make("Post", {0, 0}, 0);
         o->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
       },
       Vector2{0.6f, 0.8f} * (0.4f + kRadius) - 0.05f * Vector2{-30, -50},
       {-30, -50},
       {0.6f, 0.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    c.build();
    GameObject* ball = SweptBall("Ball", c.from, c.velocity);
    ContactLog& log = Listen(ball);
    ASSERT_TRUE(StepToFirstHit(log));
    EXPECT_EQ(log.collisionEnters, 1);
    const Vector2 expected = Mirror(c.velocity, c.normal);
    const Vector2 after = BodyOf(ball).velocity();
    EXPECT_NEAR(after.x, expected.x, 1e-3f);
    EXPECT_NEAR(after.y, expected.y, 1e-3f);
    EXPECT_NEAR(log.last.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(log.last.normal.y, c.normal.y, 1e-4f);
    ASSERT_EQ(log.last.contactCount, 1);
    EXPECT_NEAR(log.last.relativeVelocity.x, -c.velocity.x, 1e-3f);
    EXPECT_NEAR(log.last.relativeVelocity.y, -c.velocity.y, 1e-3f);
    // The point lies on the surface, one radius from where the centre touched.
    const Vector2 point = log.last.GetContact(0).point;
    const Vector2 centre = Pos(ball);
    EXPECT_GE(Vector2::Distance(point, centre), kRadius - 1e-3f);
    // Nothing else is near: a second hit would be a ghost off a seam or a corner.
    Steps(5);
    EXPECT_EQ(log.collisionEnters, 1);
  }
}

TEST_F(SweptSolverTest, MaterialsMixLikeBox2D) {
  // Restitution is the larger of the two, friction the root of their product: a dead wall and a
  // rough ball lose speed along the surface and across it.
  Box("Wall", {3, 0}, {1, 10})
      ->GetComponent<BoxCollider2D>()
      ->SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(0.5f, 0.4f));
  GameObject* ball = SweptBall("Ball", {0, 0}, {40, 10});
  ball->GetComponent<CircleCollider2D>()->SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(0.f, 0.025f));
  ContactLog& log = Listen(ball);
  ASSERT_TRUE(StepToFirstHit(log));
  const Vector2 after = BodyOf(ball).velocity();
  EXPECT_NEAR(after.x, -20, 1e-3f);
  EXPECT_NEAR(after.y, 10 - std::sqrt(0.4f * 0.025f) * 60, 1e-3f);
}

TEST_F(SweptSolverTest, TriggersAndHitsArriveInPathOrderWithinOneStep) {
  // At 140 units per second the ball crosses three triggers, bounces off the wall and comes back
  // through the last two in a single step, ending inside the middle one.
  std::vector<std::string> path;
  Trigger("A", {0.5f, 0}, {0.2f, 4}, 19);
  Trigger("B", {1.0f, 0}, {0.2f, 4}, 19);
  Trigger("C", {1.5f, 0}, {0.2f, 4}, 19);
  Box("Wall", {2.5f, 0}, {1, 4});
  GameObject* ball = SweptBall("Ball", {0, 0}, {140, 0});
  ball->AddComponent<PathLog>(path);
  Steps(1);
  const std::vector<std::string> expected{"in A",  "out A",    "in B", "out B", "in C",
                                          "out C", "hit Wall", "in C", "out C", "in B"};
  EXPECT_EQ(path, expected);
  path.clear();
  Steps(1);
  EXPECT_EQ(path, (std::vector<std::string>{"out B", "in A", "out A"}));
}

TEST_F(SweptSolverTest, ABallResumesInsideATriggerOnlyOnceAndLeavesWhenSwitchedOff) {
  GameObject* zone = Trigger("Zone", {0, 0}, {4, 4}, 19);
  GameObject* ball = SweptBall("Ball", {0, 0}, {1, 0});
  ContactLog& log = Listen(ball);
  ContactLog& zoneLog = Listen(zone);
  Steps(10);
  EXPECT_EQ(log.triggerEnters, 1);  // already inside at the first step: one enter, no repeats
  EXPECT_EQ(zoneLog.triggerEnters, 1);
  EXPECT_EQ(log.triggerExits, 0);
  // The recall switches the ball's circle off: it leaves the trigger and then flies through all.
  ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(zoneLog.triggerExits, 1);
  ball->GetComponent<CircleCollider2D>()->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(zoneLog.triggerEnters, 2);
  ball->SetActive(false);
  Steps(1);
  EXPECT_EQ(zoneLog.triggerExits, 2);
  EXPECT_EQ(log.collisionEnters, 0);
}

TEST_F(SweptSolverTest, ASleepingBallStaysAndAWokenOneGoesOn) {
  Box("Wall", {3, 0}, {1, 10});
  GameObject* ball = SweptBall("Ball", {0, 0}, {10, 0});
  Steps(5);
  EXPECT_NEAR(Pos(ball).x, 1.f, 1e-4f);
  BodyOf(ball).Sleep();
  Steps(5);
  EXPECT_NEAR(Pos(ball).x, 1.f, 1e-4f);
  EXPECT_TRUE(BodyOf(ball).IsSleeping());
  BodyOf(ball).WakeUp();
  BodyOf(ball).SetVelocity({-10, 0});
  Steps(5);
  EXPECT_NEAR(Pos(ball).x, 0.f, 1e-4f);
  // Moving the transform teleports it as for any body.
  ball->transform().SetPosition(Vector2{-1, 2});
  Steps(1);
  EXPECT_NEAR(Pos(ball).x, -1.2f, 1e-4f);
  EXPECT_NEAR(Pos(ball).y, 2.f, 1e-4f);
}

TEST_F(SweptSolverTest, ABrickMovedOntoABallPushesItOutInsteadOfSwallowingIt) {
  GameObject* ball = SweptBall("Ball", {0, 0.45f}, {0, -20});
  ContactLog& log = Listen(ball);
  Box("Brick", {0, 0}, {1, 1});  // the ball's centre is inside the brick
  Steps(1);
  EXPECT_EQ(log.collisionEnters, 1);
  EXPECT_GT(BodyOf(ball).velocity().y, 0);
  Steps(3);
  EXPECT_GT(Pos(ball).y, 0.5f + kRadius);
}

TEST_F(SweptSolverTest, AWronglyShapedBodyIsLeftToBox2D) {
  Box("Wall", {3, 0}, {1, 10});
  GameObject* ball = SweptBall("Ball", {0, 0}, {20, 0});
  ball->AddComponent<BoxCollider2D>()->SetSize({0.1f, 0.1f});
  ContactLog& log = Listen(ball);
  Steps(30);
  EXPECT_EQ(problems_.size(), 1u);
  EXPECT_EQ(log.collisionEnters, 1);  // Box2D still bounces it
  EXPECT_LT(BodyOf(ball).velocity().x, 0);
}

// A field like the game's at the top speed-up: walls, a board of boxes and triangles with gaps
// narrower than a ball, and a sealed vault of bricks edge to edge around an empty cell. Over
// 100,000 steps no ball may leave the field, sink into a brick or get into the vault.
class SweptFieldTest : public SweptSolverTest {
 protected:
  static constexpr float kHalfWidth = 4.5f, kHalfHeight = 8.f;
  static constexpr float kSpeed = 80.f;  // the ball's base speed after both speed-ups

  struct Brick {
    Vector2 center;
    bool triangle;
  };

  void BuildField() {
    Walls(kHalfWidth, kHalfHeight, 8);
    Physics2D::IgnoreLayerCollision(9, 9);
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 9; ++col) {
        if ((row * 7 + col * 3) % 4 == 0) continue;  // holes in the board
        const Brick brick{{-4.f + col, 1.f + row}, (row + col) % 3 == 0};
        bricks_.push_back(brick);
        const float h = 0.45f;  // 0.1 between bricks: less than a ball's width
        if (brick.triangle)
          Polygon("Tri", brick.center, {{-h, -h}, {h, -h}, {-h, h}})->SetLayer(10);
        else
          Box("Brick", brick.center, {2 * h, 2 * h}, 10);
      }
    // The vault: eight unit boxes edge to edge around the empty cell at (0, -4).
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx || dy) Box("Vault", {static_cast<float>(dx), -4.f + dy}, {1, 1}, 10);
  }

  std::vector<GameObject*> Launch(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> angle(0, 6.2831853f);
    std::vector<GameObject*> balls;
    for (int i = 0; i < count; ++i) {
      const float a = angle(random);
      const Vector2 at{-3.5f + 7.f * i / count, -7.f};
      balls.push_back(SweptBall("Ball", at, kSpeed * Vector2{std::cos(a), std::sin(a)}));
    }
    return balls;
  }

  // The distance from p to the brick's outline, 0 inside it.
  static float Distance(const Brick& brick, Vector2 p) {
    const float h = 0.45f;
    std::vector<Vector2> corners{{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    if (brick.triangle) corners = {{-h, -h}, {h, -h}, {-h, h}};
    const Vector2 d = p - brick.center;
    bool inside = true;
    float nearest = 1e9f;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vector2 a = corners[i], side = corners[(i + 1) % corners.size()] - a;
      if (side.x * (d.y - a.y) - side.y * (d.x - a.x) < 0) inside = false;
      const float u = std::clamp(Vector2::Dot(d - a, side) / Vector2::Dot(side, side), 0.f, 1.f);
      nearest = std::min(nearest, Vector2::Distance(d, a + u * side));
    }
    return inside ? 0.f : nearest;
  }

  std::vector<Brick> bricks_;
};

TEST_F(SweptFieldTest, NoBallLeavesTheFieldOrPassesThroughABrickIn100000Steps) {
  BuildField();
  std::vector<GameObject*> balls = Launch(24, 5);
  long hits = 0;
  for (GameObject* ball : balls) Listen(ball).onCollision = [&hits](const Collision2D&) { ++hits; };
  const float margin = kRadius - 1e-3f;
  int escaped = 0, sunk = 0, inVault = 0, slowed = 0;
  for (int step = 0; step < 100000; ++step) {
    Steps(1);
    for (GameObject* ball : balls) {
      const Vector2 p = Pos(ball);
      if (std::fabs(p.x) > kHalfWidth - margin || std::fabs(p.y) > kHalfHeight - margin) ++escaped;
      if (std::fabs(p.x) < 0.5f && std::fabs(p.y + 4.f) < 0.5f) ++inVault;
      const int col = static_cast<int>(std::lround(p.x + 4.f)), row = static_cast<int>(std::lround(p.y - 1.f));
      if (row >= 0 && row < 5)
        for (const Brick& b : bricks_)
          if (std::lround(b.center.x + 4.f) == col && std::lround(b.center.y - 1.f) == row && Distance(b, p) < margin)
            ++sunk;
      if (std::fabs(BodyOf(ball).velocity().magnitude() - kSpeed) > 1e-3f * kSpeed) ++slowed;
    }
    if (escaped + sunk + inVault + slowed) {
      ADD_FAILURE() << "at step " << step;
      break;
    }
  }
  EXPECT_EQ(escaped, 0);
  EXPECT_EQ(sunk, 0);
  EXPECT_EQ(inVault, 0);
  EXPECT_EQ(slowed, 0);  // elastic, frictionless: the speed is kept exactly
  EXPECT_GT(hits, 100000);
}

TEST_F(SweptFieldTest, TheSameStartGivesTheSamePathsBitForBit) {
  auto run = [this] {
    Restart();
    bricks_.clear();
    BuildField();
    std::vector<GameObject*> balls = Launch(40, 11);
    Steps(3000);
    std::vector<Vector2> end;
    for (GameObject* ball : balls) end.push_back(Pos(ball));
    return end;
  };
  const std::vector<Vector2> first = run();
  const std::vector<Vector2> second = run();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].x, second[i].x);
    EXPECT_EQ(first[i].y, second[i].y);
  }
}

}  // namespace
