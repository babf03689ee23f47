#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color Scale(Color c, float k) {
  return {Mathf::Clamp01(c.r * k), Mathf::Clamp01(c.g * k), Mathf::Clamp01(c.b * k), c.a};
}
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Signed distance from p to a rounded box centred at c with half extents h and corner radius r.
float RoundedBoxDistance(Vector2 p, Vector2 c, Vector2 h, float r) {
  float qx = std::fabs(p.x - c.x) - (h.x - r), qy = std::fabs(p.y - c.y) - (h.y - r);
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / ab.sqrMagnitude());
  return Vector2::Distance(p, a + ab * t);
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Signed distance to a counter-clockwise (in image space) triangle.
float TriangleDistance(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  float d = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
  float s1 = Cross(b - a, p - a), s2 = Cross(c - b, p - b), s3 = Cross(a - c, p - c);
  bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
  return inside ? -d : d;
}

// The brick material: a soft light band in the upper part, a darker band along the bottom edge.
// t runs 0 at the shape's top to 1 at its bottom.
Color Material(Color fill, float t, float highlight, float shade) {
  Color c = fill;
  if (t < 0.45f) {
    float k = 1 - t / 0.45f;
    c = Mix(c, Color::white(), highlight * k * k);
  }
  if (t > 0.84f) {
    float k = Mathf::Clamp01((t - 0.84f) / 0.06f);
    c = Mix(c, Scale(fill, 0.62f), shade / 0.3f * 0.9f * k);
  }
  return WithAlpha(c, fill.a);
}

// Every pixel starts as the shape's colour with no coverage, so that filtering never pulls in black.
Image Blank(int w, int h, Color c) { return Image(w, h, WithAlpha(c, 0)); }

}  // namespace

Image ProceduralTextures::RoundedRect(int width, int height, float radius, Color fill, float highlight, float shade) {
  Image img = Blank(width, height, fill);
  Vector2 center{width / 2.f, height / 2.f}, half{width / 2.f - 1, height / 2.f - 1};
  float r = Mathf::Clamp(radius, 0.f, std::min(half.x, half.y));
  for (int y = 0; y < height; ++y) {
    float t = (y + 0.5f - 1) / (height - 2.f);
    Color c = Material(fill, Mathf::Clamp01(t), highlight, shade);
    for (int x = 0; x < width; ++x) {
      float cover = Coverage(RoundedBoxDistance({x + 0.5f, y + 0.5f}, center, half, r));
      if (cover > 0) img.SetPixel(x, y, WithAlpha(c, c.a * cover));
    }
  }
  return img;
}

Image ProceduralTextures::FlatRoundedRect(int width, int height, float radius, Color fill) {
  return RoundedRect(width, height, radius, fill, 0, 0);
}

Image ProceduralTextures::Disc(int size, Color fill, float glow, Color glowColor) {
  Image img = Blank(size, size, glow > 0 ? glowColor : fill);
  float c = size / 2.f;
  float radius = std::max(1.f, c - 1 - std::max(0.f, glow));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float d = Vector2::Distance({x + 0.5f, y + 0.5f}, {c, c}) - radius;
      if (glow > 0 && d > -1 && d < glow) {
        float k = 1 - Mathf::Clamp01(d / glow);
        img.SetPixel(x, y, WithAlpha(glowColor, glowColor.a * 0.55f * k * k));
      }
      float cover = Coverage(d);
      if (cover > 0) img.BlendPixel(x, y, WithAlpha(fill, fill.a * cover));
    }
  }
  return img;
}

Image ProceduralTextures::Ring(int size, float thickness, Color color) {
  Image img = Blank(size, size, color);
  float c = size / 2.f;
  float mid = c - 1 - thickness / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::fabs(Vector2::Distance({x + 0.5f, y + 0.5f}, {c, c}) - mid) - thickness / 2;
      float cover = Coverage(d);
      if (cover > 0) img.SetPixel(x, y, WithAlpha(color, color.a * cover));
    }
  return img;
}

Image ProceduralTextures::Triangle(int size, float radius, Color fill, float highlight, float shade) {
  Image img = Blank(size, size, fill);
  // Corners in image space (y down): top-left, bottom-left, bottom-right, 1 px in from the edges.
  float lo = 1, hi = size - 1.f;
  Vector2 a{lo, lo}, b{lo, hi}, c{hi, hi};
  // Rounded corners: shrink the triangle towards its incentre by the radius, then grow it back.
  float legs = hi - lo;
  float inradius = legs * (2 - std::sqrt(2.f)) / 2;
  float r = Mathf::Clamp(radius, 0.f, inradius * 0.9f);
  Vector2 incentre{lo + inradius, hi - inradius};
  float k = (inradius - r) / inradius;
  auto shrink = [&](Vector2 p) { return incentre + (p - incentre) * k; };
  Vector2 sa = shrink(a), sb = shrink(b), sc = shrink(c);
  for (int y = 0; y < size; ++y) {
    Color col = Material(fill, Mathf::Clamp01((y + 0.5f - lo) / legs), highlight, shade);
    for (int x = 0; x < size; ++x) {
      float cover = Coverage(TriangleDistance({x + 0.5f, y + 0.5f}, sa, sb, sc) - r);
      if (cover > 0) img.SetPixel(x, y, WithAlpha(col, col.a * cover));
    }
  }
  return img;
}

Image ProceduralTextures::VerticalGradient(int width, int height, Color top, Color bottom) {
  Image img(width, height);
  for (int y = 0; y < height; ++y) {
    Color c = Mix(top, bottom, height > 1 ? y / (height - 1.f) : 0);
    for (int x = 0; x < width; ++x) img.SetPixel(x, y, c);
  }
  return img;
}

}  // namespace engine
