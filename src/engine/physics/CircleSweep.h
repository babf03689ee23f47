#pragma once
// Geometry of a circle moving along a straight segment past one fixed convex shape (a circle or a
// polygon of up to eight corners, in world space, without Box2D's skin): when it first touches
// the shape, how far it is from it, and when it leaves it. The swept-circle solver is built on it.
#include <box2d/b2_math.h>

#include <optional>

class b2Fixture;

namespace engine {

/// A fixed shape in world space: a circle, or a convex polygon wound counter-clockwise.
struct SweepShape {
  static constexpr int kMaxPoints = 8;
  bool circle = false;
  b2Vec2 center{0, 0};  // circle
  float radius = 0;
  b2Vec2 points[kMaxPoints];   // polygon corners
  b2Vec2 normals[kMaxPoints];  // outward normal of the side from points[i] to points[i + 1]
  int count = 0;

  /// The fixture's shape where its body stands now, without Box2D's polygon skin, so that a
  /// circle meets the collider's true outline.
  static SweepShape Of(const b2Fixture& fixture);
};

/// Where the moving circle first touches: the share of the segment travelled and the unit normal
/// of the shape's surface there, pointing at the circle.
struct SweepHit {
  float t = 0;
  b2Vec2 normal{0, 0};
};

/// The signed distance from a point to a shape (negative inside) and the direction out of it.
struct SweepNearest {
  float distance = 0;
  b2Vec2 normal{0, 0};
};

class CircleSweep {
 public:
  /// Closer than this to a surface counts as touching it: float rounding at a contact stays inside it.
  static constexpr float kTouch = 1e-4f;

  /// The circle of radius moves from from to to.
  CircleSweep(b2Vec2 from, b2Vec2 to, float radius) : from_(from), delta_(to - from), radius_(radius) {}

  /// The first touch of a circle that starts clear of the shape (further than radius - kTouch),
  /// if it comes within the segment; a circle moving away from a surface never touches it.
  std::optional<SweepHit> FirstTouch(const SweepShape& shape) const;
  /// The share of the segment over which the circle overlaps the shape, if any, clipped to [0, 1].
  std::optional<std::pair<float, float>> Overlap(const SweepShape& shape) const;

  static SweepNearest Nearest(const SweepShape& shape, b2Vec2 point);

 private:
  std::optional<SweepHit> FirstTouchOfPolygon(const SweepShape& shape) const;
  /// The circle meeting a disc of the given radius around centre (a corner, or a circle shape).
  std::optional<SweepHit> FirstTouchOfDisc(b2Vec2 centre, float radius) const;

  b2Vec2 from_, delta_;
  float radius_;
};

}  // namespace engine
