/*
 * Finds when a circle moving in a straight line meets and leaves a convex shape, handling polygon
 * sides and corners separately. Of copies a fixture into world space, FirstTouch solves for the
 * earliest contact, and Overlap combines Nearest at both ends with a forward and a reversed
 * FirstTouch. Times are shares of the segment, so 0 is its start and 1 its end.
 */
#include "engine/physics/CircleSweep.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// A fixture that is not a circle is read as a polygon, so edge and chain shapes must not be passed
// in.
SweepShape SweepShape::Of(const b2Fixture& fixture) {
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  SweepShape shape;
  if (fixture.GetType() == b2Shape::e_circle) {
    const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
    shape.circle = true;
    shape.center = b2Mul(xf, circle.m_p);
    shape.radius = circle.m_radius;
    return shape;
  }
  const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
  shape.count = polygon.m_count;
  for (int i = 0; i < polygon.m_count; ++i) {
    shape.points[i] = b2Mul(xf, polygon.m_vertices[i]);
    shape.normals[i] = b2Mul(xf.q, polygon.m_normals[i]);
  }
  return shape;
}

std::optional<SweepHit> CircleSweep::FirstTouch(const SweepShape& shape) const {
  if (shape.circle) return FirstTouchOfDisc(shape.center, shape.radius);
  return FirstTouchOfPolygon(shape);
}

std::optional<SweepHit> CircleSweep::FirstTouchOfPolygon(const SweepShape& shape) const {
  std::optional<SweepHit> best;
  for (int i = 0; i < shape.count; ++i) {
    const b2Vec2& n = shape.normals[i];
    const float approach = b2Dot(n, delta_);
    // Only sides the circle moves against can be hit; skipping the others also keeps the divisor
    // -approach positive.
    if (approach >= 0) continue;
    // Behind this side's line the circle cannot come through this side first.
    const float gap = b2Dot(n, from_ - shape.points[i]) - radius_;
    if (gap < -kTouch) continue;
    // With gap 2 and approach -4 the side's line is reached at t = 0.5; a gap rounded slightly
    // below zero counts as touching at 0.
    const float t = std::max(0.f, gap / -approach);
    if (t > 1 || (best && t >= best->t)) continue;
    const b2Vec2& a = shape.points[i];
    const b2Vec2 side = shape.points[(i + 1) % shape.count] - a;
    // Projects the contact point onto the side. The side is not normalised, so its far end lies at
    // the squared length; past either end the corner test below decides.
    const float along = b2Dot(from_ + t * delta_ - radius_ * n - a, side);
    if (along < 0 || along > side.LengthSquared()) continue;
    best = SweepHit{t, n};
  }
  // A corner only wins when it comes strictly first: where a side and its corner touch together,
  // their normals are the same.
  for (int i = 0; i < shape.count; ++i) {
    std::optional<SweepHit> corner = FirstTouchOfDisc(shape.points[i], 0.f);
    if (corner && (!best || corner->t < best->t)) best = corner;
  }
  return best;
}

// Solves |m + t * delta_| = reach for the smaller root. With m (-5, 0), delta_ (10, 0) and reach
// 1, b is -50, a 100, c 24 and disc 100, so t = 0.4.
std::optional<SweepHit> CircleSweep::FirstTouchOfDisc(b2Vec2 centre, float radius) const {
  const float reach = radius + radius_;
  const b2Vec2 m = from_ - centre;
  const float b = b2Dot(m, delta_);
  if (b >= 0) return std::nullopt;  // moving away from it (or not moving)
  const float a = delta_.LengthSquared();
  const float c = m.LengthSquared() - reach * reach;
  const float disc = b * b - a * c;
  if (disc < 0) return std::nullopt;
  const float t = c <= 0 ? 0.f : (-b - std::sqrt(disc)) / a;
  if (t > 1) return std::nullopt;
  b2Vec2 normal = m + t * delta_;
  normal.Normalize();
  return SweepHit{t, normal};
}

std::optional<std::pair<float, float>> CircleSweep::Overlap(const SweepShape& shape) const {
  const b2Vec2 to = from_ + delta_;
  float enter = 0;
  if (Nearest(shape, from_).distance >= radius_) {
    std::optional<SweepHit> in = FirstTouch(shape);
    if (!in) return std::nullopt;
    enter = in->t;
  }
  float leave = 1;
  if (Nearest(shape, to).distance >= radius_) {
    // Where it leaves is where the way back first touches, a convex shape being crossed once.
    std::optional<SweepHit> out = CircleSweep(to, from_, radius_).FirstTouch(shape);
    // A way back that touches at 0.25 means leaving at 0.75; if it finds no touch, leave stays at
    // the segment's end.
    if (out) leave = 1 - out->t;
  }
  if (leave < enter) return std::nullopt;
  return std::make_pair(enter, leave);
}

SweepNearest CircleSweep::Nearest(const SweepShape& shape, b2Vec2 point) {
  if (shape.circle) {
    b2Vec2 out = point - shape.center;
    const float length = out.Normalize();
    if (length < b2_epsilon) out = {0, 1};
    return {length - shape.radius, out};
  }
  int deepest = 0;
  float separation = -std::numeric_limits<float>::max();
  for (int i = 0; i < shape.count; ++i) {
    const float s = b2Dot(shape.normals[i], point - shape.points[i]);
    if (s > separation) {
      separation = s;
      deepest = i;
    }
  }
  // Inside, each separation is zero or negative, and the largest belongs to the side nearest the
  // point, which gives the shortest way out.
  if (separation <= 0) return {separation, shape.normals[deepest]};
  SweepNearest nearest{std::numeric_limits<float>::max(), shape.normals[deepest]};
  for (int i = 0; i < shape.count; ++i) {
    const b2Vec2& a = shape.points[i];
    const b2Vec2 side = shape.points[(i + 1) % shape.count] - a;
    const float u = std::clamp(b2Dot(point - a, side) / side.LengthSquared(), 0.f, 1.f);
    b2Vec2 out = point - (a + u * side);
    const float distance = out.Normalize();
    if (distance < nearest.distance) nearest = {distance, out};
  }
  return nearest;
}

}  // namespace engine
