// Queries: ray casts (hit point, normal, distance against boxes, a triangle, a rotated and scaled
// box and a scaled circle), layer masks and triggers, box overlaps and box casts, and polygon
// points that cannot make a shape.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/LayerMask.h"

using namespace engine;

namespace {

// Checks the Physics2D queries against expected values worked out by hand from simple geometry.
// Most tests build a few colliders through the fixture, then run a table of cases, each under a
// SCOPED_TRACE that names the failing row. Queries are made straight after the objects are built
// or moved, with no physics step in between. A null name in a table means that the query must
// report nothing, and the hit itself is tested as a bool before its fields are read. Overlaps and
// casts share one table where they must agree, and the last test feeds in polygon points that must
// yield no shape.
class PhysicsQueriesTest : public PhysicsFixture {};

constexpr float kSqrt2 = 1.41421356f;

// A circle cast meets a shape where a ball's centre would turn: the outline grown by the radius,
// with no seam between touching boxes, and past what a ball never meets.
TEST_F(PhysicsQueriesTest, CircleCastStopsWhereTheBallsCentreWouldTouch) {
  Box("Left", {-0.5f, 5}, {1, 1});
  Box("Right", {0.5f, 5}, {1, 1});  // touches Left along x = 0
  Box("Corner", {10, 5}, {1, 1});
  Trigger("Sensor", {20, 2}, {4, 1});
  Ball("Ball", {20, 3.5f}, {0, 0});
  // The top face lies at y = 0.5, so a circle of radius 0.25 centred at y = 0.75 starts out
  // exactly touching it. Moving up from there must not count as a hit.
  Box("Behind", {30, 0}, {1, 1});
  struct Cast {
    const char* what;
    Vector2 origin, direction;
    const char* hit;  // nullptr: no hit
    Vector2 centroid, normal;
  };
  const float r = 0.25f;
  // Each component of a unit vector along the diagonal. The corner at (10.5, 5.5) is met head on,
  // so the centre stops 0.25 away from it, at 10.5 + 0.25 * 0.7071 = 10.677 in x.
  const float d = 1 / kSqrt2;
  const Cast casts[] = {
      {"up at the seam", {0, 0}, {0, 1}, "Left", {0, 4.5f - r}, {0, -1}},
      {"a face", {-0.5f, 0}, {0, 1}, "Left", {-0.5f, 4.5f - r}, {0, -1}},
      {"a corner, diagonally", {10.5f + 3, 5.5f + 3}, {-1, -1}, "Corner", {10.5f + r * d, 5.5f + r * d}, {d, d}},
      {"through a trigger and past a dynamic ball", {20, 0}, {0, 1}, nullptr, {}, {}},
      {"moving away from a face it touches", {30, 0.5f + r}, {0, 1}, nullptr, {}, {}},
  };
  for (const Cast& c : casts) {
    SCOPED_TRACE(c.what);
    const RaycastHit2D hit = Physics2D::CircleCast(c.origin, r, c.direction, 20);
    ASSERT_EQ(static_cast<bool>(hit), c.hit != nullptr);
    if (!c.hit) continue;
    EXPECT_NEAR(hit.centroid.x, c.centroid.x, 1e-4);
    EXPECT_NEAR(hit.centroid.y, c.centroid.y, 1e-4);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4);
    // The contact point lies one radius from the centre, against the normal. For the plain face
    // that gives 4.25 - 0.25 * (-1) = 4.5, the bottom of the box.
    EXPECT_NEAR(hit.point.x, c.centroid.x - r * c.normal.x, 1e-4);
    EXPECT_NEAR(hit.point.y, c.centroid.y - r * c.normal.y, 1e-4);
  }
}

TEST_F(PhysicsQueriesTest, RaycastFindsPointNormalAndDistanceOnEachShape) {
  Box("Box", {0, 0}, {2, 1});
  GameObject* triangle = Make("Triangle", {10, 0}, 0);
  // In world space the corners are (9, 0), (11, 0) and (10, 2), so at height 1 the slanted sides
  // are at x = 9.5 and x = 10.5.
  triangle->AddComponent<PolygonCollider2D>()->SetPoints({{-1, 0}, {1, 0}, {0, 2}});
  GameObject* diamond = Box("Diamond", {0, 10}, {1, 1});
  diamond->transform().SetRotation(45);
  // Scale 2 makes the half side 1, and the 45 degree turn puts the corners sqrt(2) from the
  // centre. A ray half a unit above the centre therefore meets the left edge at x = 0.5 - 1.414 =
  // -0.914.
  diamond->transform().SetLocalScale({2, 2, 1});
  GameObject* oval = Make("Circle", {20, 0}, 0);
  oval->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  // The x scale doubles the radius along the ray, so the near edge is at 20 - 0.5 * 2 = 19.
  oval->transform().SetLocalScale({2, 1, 1});

  struct Ray {
    const char* what;
    Vector2 origin, direction;
    float distance;
    const char* hit;  // nullptr: no hit
    Vector2 point, normal;
  };
  // The left side runs along (1, 2), so its outward normal is (-2, 1) divided by its length,
  // sqrt(5). The right side mirrors it in x.
  const float n5 = 1 / std::sqrt(5.f);
  const Ray rays[] = {
      {"box, left face", {-5, 0}, {1, 0}, 100, "Box", {-1, 0}, {-1, 0}},
      {"box, top face", {0, 5}, {0, -1}, 100, "Box", {0, 0.5f}, {0, 1}},
      {"box, diagonal onto the bottom", {-2, -3}, {1, 1}, 100, "Box", {0.5f, -0.5f}, {0, -1}},
      {"box, direction not unit", {5, 0}, {-3, 0}, 100, "Box", {1, 0}, {1, 0}},
      {"box, passing above", {-5, 2.5f}, {1, 0}, 100, nullptr, {}, {}},
      {"box, ray too short", {-5, 0}, {1, 0}, 3.9f, nullptr, {}, {}},
      {"box, from inside", {0, 0.25f}, {-1, 0}, 100, nullptr, {}, {}},
      {"triangle, base", {10, -3}, {0, 1}, 100, "Triangle", {10, 0}, {0, -1}},
      {"triangle, left side", {6, 1}, {1, 0}, 100, "Triangle", {9.5f, 1}, {-2 * n5, n5}},
      {"triangle, right side", {10.5f, 5}, {0, -1}, 100, "Triangle", {10.5f, 1}, {2 * n5, n5}},
      {"rotated scaled box", {-5, 10.5f}, {1, 0}, 100, "Diamond", {0.5f - kSqrt2, 10.5f}, {-1 / kSqrt2, 1 / kSqrt2}},
      {"scaled circle", {15, 0}, {1, 0}, 100, "Circle", {19, 0}, {-1, 0}},
  };
  for (const Ray& r : rays) {
    SCOPED_TRACE(r.what);
    RaycastHit2D hit = Physics2D::Raycast(r.origin, r.direction, r.distance);
    // A mismatch ends the test here, so the collider below is never read from a ray that missed.
    ASSERT_EQ(static_cast<bool>(hit), r.hit != nullptr);
    if (!r.hit) {
      EXPECT_EQ(hit.point, (Vector2{0, 0}));
      continue;
    }
    EXPECT_EQ(hit.collider->gameObject().name(), r.hit);
    EXPECT_NEAR(hit.point.x, r.point.x, 1e-4);
    EXPECT_NEAR(hit.point.y, r.point.y, 1e-4);
    EXPECT_NEAR(hit.normal.x, r.normal.x, 1e-4);
    EXPECT_NEAR(hit.normal.y, r.normal.y, 1e-4);
    // Distance is in world units even when the direction is not unit length: the ray from x = 5
    // along (-3, 0) reaches the face at x = 1 after 4, which is a fraction of 0.04 of the 100
    // allowed.
    EXPECT_NEAR(hit.distance, Vector2::Distance(r.origin, r.point), 1e-4);
    EXPECT_NEAR(hit.fraction, hit.distance / r.distance, 1e-5);
  }
}

TEST_F(PhysicsQueriesTest, LayerMaskAndTriggersDecideWhatTheRayStopsAt) {
  Box("Near", {0, 0}, {1, 1}, 3);
  Trigger("Sensor", {1.5f, 0}, {0.5f, 1}, 16);
  // Along the ray the near faces come at x = -0.5 for Near, 1.25 for Sensor and 2.5 for Guide. The
  // nearest one that the mask and the trigger setting let through must win.
  GameObject* guide = Box("Guide", {3, 0}, {1, 1}, 16);

  struct Case {
    int mask;
    bool hitTriggers;
    const char* expected;  // nullptr: no hit
  };
  const Case cases[] = {
      {Physics2D::AllLayers, false, "Near"},    {LayerMask::GetMask(16), false, "Guide"},
      {LayerMask::GetMask(16), true, "Sensor"}, {LayerMask::GetMask(3, 16), false, "Near"},
      {LayerMask::GetMask(10), false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask << (c.hitTriggers ? " with triggers" : ""));
    Physics2D::SetQueriesHitTriggers(c.hitTriggers);
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0}, 50, c.mask);
    ASSERT_EQ(static_cast<bool>(hit), c.expected != nullptr);
    if (c.expected) {
      EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    }
  }
  // The setting is static and outlives the loop. The ray below needs it off, because Sensor shares
  // layer 16 with Guide and would be met first.
  Physics2D::SetQueriesHitTriggers(false);

  // A query sees an object where game code has just put it, before any step.
  guide->transform().SetPosition(Vector2{6, 0});
  // 65536 is 1 << 16, the bit of Guide's layer. Its near face is now at 6 - 0.5 = 5.5.
  EXPECT_NEAR(Physics2D::Raycast({-5, 0}, {1, 0}, 50, 65536).point.x, 5.5f, 1e-4);
}

TEST_F(PhysicsQueriesTest, OverlapBoxCountsTouchingButNotSeparatedShapes) {
  Box("Brick0", {0, 0}, {1, 1}, 10);
  Box("Brick1", {2, 0}, {1, 1}, 10);
  Box("Wall", {-2, 0}, {1, 1}, 0);
  Make("Round", {5, 0}, 10)->AddComponent<CircleCollider2D>()->SetRadius(0.5f);

  struct Case {
    const char* what;
    Vector2 center, size;
    float angle;
    int mask;
    std::vector<std::string> expected;
  };
  const int bricks = LayerMask::GetMask(10);
  // In the rotated cases the small box turns a flat side, 0.25 from its centre, towards the
  // brick's corner at (0.5, 0.5). From (0.85, 0.85) the corner is 0.35 * sqrt(2) = 0.495 away, a
  // miss although the axis-aligned bounds overlap. From (0.65, 0.65) it is 0.212 away, an overlap.
  const Case cases[] = {
      {"touching a brick's top", {0, 1}, {1, 1}, 0, bricks, {"Brick0"}},
      {"a hair above it", {0, 1.01f}, {1, 1}, 0, bricks, {}},
      {"the whole row", {0, 0}, {6, 1}, 0, Physics2D::AllLayers, {"Brick0", "Brick1", "Wall"}},
      {"the whole row, bricks only", {0, 0}, {6, 1}, 0, bricks, {"Brick0", "Brick1"}},
      {"rotated box near a corner, bounds overlap only", {0.85f, 0.85f}, {0.5f, 0.5f}, 45, bricks, {}},
      {"rotated box onto a corner", {0.65f, 0.65f}, {0.5f, 0.5f}, 45, bricks, {"Brick0"}},
      {"touching a circle", {6, 0}, {1, 1}, 0, bricks, {"Round"}},
      {"beside a circle", {6.01f, 0}, {1, 1}, 0, bricks, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> names;
    for (Collider2D* collider : Physics2D::OverlapBoxAll(c.center, c.size, c.angle, c.mask))
      names.push_back(collider->gameObject().name());
    // Sorting keeps the check independent of the order in which colliders are returned, so the
    // expected names must be listed alphabetically.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, c.expected);
    // A box cast of zero distance is the same search.
    std::vector<RaycastHit2D> hits = Physics2D::BoxCastAll(c.center, c.size, c.angle, {0, 0}, 0, c.mask);
    EXPECT_EQ(hits.size(), c.expected.size());
    // The shapes are met at the start of the cast, so none of the way has been covered.
    for (const RaycastHit2D& h : hits) EXPECT_EQ(h.fraction, 0.f);
  }
}

TEST_F(PhysicsQueriesTest, SweptBoxCastStopsAtTheFirstWallFacingIt) {
  Box("Wall", {5, 0}, {1, 4});
  Box("Far", {9, 0}, {1, 4});
  std::vector<RaycastHit2D> hits = Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {1, 0}, 20);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "Wall");
  EXPECT_EQ(hits[1].collider->gameObject().name(), "Far");
  // The moving box leads with its face at x = 0.5 and the wall starts at 4.5, which leaves 4 to
  // travel, or 0.2 of the 20 allowed. That is also why the cast of length 3.9 further down finds
  // nothing.
  EXPECT_NEAR(hits[0].distance, 4, 1e-4);
  EXPECT_NEAR(hits[0].fraction, 0.2f, 1e-5);
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-4);
  EXPECT_NEAR(hits[0].point.x, 4.5f, 1e-4);
  EXPECT_FALSE(Physics2D::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 3.9f));
  EXPECT_EQ(Physics2D::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 20).collider, hits[0].collider);
}

TEST_F(PhysicsQueriesTest, PolygonPointsThatMakeNoConvexShapeAreRefusedWithOneLogLine) {
  struct Case {
    const char* what;
    std::vector<Vector2> points;
  };
  // Each row breaks one rule. The nine points are convex and in order, so their count alone is the
  // reason to refuse them; the octagon at the end shows that eight are accepted.
  const Case cases[] = {
      {"two points", {{0, 0}, {1, 0}}},
      {"collinear", {{0, 0}, {1, 0}, {2, 0}}},
      {"concave", {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}},
      {"repeated point", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}},
      {"nine points",
       {{1, 0},
        {0.77f, 0.64f},
        {0.17f, 0.98f},
        {-0.5f, 0.87f},
        {-0.94f, 0.34f},
        {-0.94f, -0.34f},
        {-0.5f, -0.87f},
        {0.17f, -0.98f},
        {0.77f, -0.64f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case counts its own log lines, and the object is named after the case so that the line
    // can be matched to it.
    problems_.clear();
    GameObject* o = Make(c.what, {0, 0}, 0);
    auto* polygon = o->AddComponent<PolygonCollider2D>();
    polygon->SetPoints(c.points);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0.25f}, {1, 0}));
    EXPECT_FALSE(polygon->hasShape());
    // The query and both steps come after the refusal, yet the log must still hold one line, so
    // the message may not repeat with each use of the collider.
    Steps(2);
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find(c.what), std::string::npos);
    // Every case builds at the origin, so the object goes and a frame runs before the next one is
    // made.
    GameObject::Destroy(o);
    Frames(1);
  }
  // Eight points in clockwise order are fine.
  GameObject* octagon = Make("Octagon", {0, 0}, 0);
  std::vector<Vector2> points;
  // The negative angle makes the order clockwise, in steps of an eighth of a turn. Point 4 lands
  // on (-1, 0), which is where the ray from the left must stop.
  for (int i = 0; i < 8; ++i) points.push_back({std::cos(-i * 0.785398f), std::sin(-i * 0.785398f)});
  octagon->AddComponent<PolygonCollider2D>()->SetPoints(points);
  EXPECT_NEAR(Physics2D::Raycast({-5, 0}, {1, 0}).point.x, -1, 1e-4);
}

}  // namespace
