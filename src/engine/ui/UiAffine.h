#pragma once
// A 2D affine map (turn, scale, move) from a UI element's local space to its canvas: a point p
// lands on origin + x * p.x + y * p.y. UiLayout composes one per element down the hierarchy.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct UiAffine {
  Vector2 origin{0, 0};
  Vector2 x{1, 0};
  Vector2 y{0, 1};

  Vector2 Apply(Vector2 p) const { return origin + x * p.x + y * p.y; }
  Vector2 ApplyVector(Vector2 v) const { return x * v.x + y * v.y; }
  /// This map after inner: (this ∘ inner)(p) = this(inner(p)).
  UiAffine Then(const UiAffine& inner) const {
    return {Apply(inner.origin), ApplyVector(inner.x), ApplyVector(inner.y)};
  }
  /// The inverse map; a degenerate map (a zero scale) inverts to one that sends everything far away.
  UiAffine Inverse() const {
    float det = x.x * y.y - y.x * x.y;
    if (std::fabs(det) < 1e-12f) return {{1e30f, 1e30f}, {0, 0}, {0, 0}};
    Vector2 ix{y.y / det, -x.y / det};
    Vector2 iy{-y.x / det, x.x / det};
    UiAffine inv{{0, 0}, ix, iy};
    inv.origin = -inv.ApplyVector(origin);
    return inv;
  }
  /// Lengths of the local axes in canvas units, and the turn of the x axis in degrees.
  float scaleX() const { return x.magnitude(); }
  float scaleY() const { return y.magnitude(); }
  float rotation() const { return std::atan2(x.y, x.x) * Mathf::Rad2Deg; }

  static UiAffine Translation(Vector2 t) { return {t, {1, 0}, {0, 1}}; }
  /// Move by position, turn by degrees counter-clockwise, scale by scale (in that order from outside in).
  static UiAffine FromTransform(Vector2 position, float degrees, Vector2 scale) {
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {position, Vector2{c, s} * scale.x, Vector2{-s, c} * scale.y};
  }
};

}  // namespace engine
