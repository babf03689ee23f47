/*
 * Paints small pictures from signed distances: a shape is a function that is negative inside, and
 * SceneArt's Fill colours it over what the image already holds, so the order of the fills is the
 * order of the layers. Subtracting a number from a distance thickens a shape, and the max of two
 * distances keeps their overlap. The public sprite methods pass a drawing lambda to SceneArt's
 * Cached under a name, so two different pictures must not share a name. Pixel y runs downward
 * throughout.
 */
#include "scenes/LevelArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/ProceduralTextures.h"
#include "scenes/SceneArt.h"

using engine::Color;
using engine::Image;
using engine::ProceduralTextures;
using engine::Sprite;
using engine::Vector2;
using A = SceneArt;

namespace {

// Signed distance to a closed polygon (negative inside), by the even-odd rule.
float PolygonDistance(Vector2 p, const std::vector<Vector2>& points) {
  // The distance is the nearest edge's, and the sign comes from counting crossings. With no points
  // the loop does not run and the result stays at 1e9, far outside.
  float d = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[j], b = points[i];
    d = std::min(d, A::SegmentDistance(p, a, b));
    // Toggles for an edge that a ray from p toward larger x crosses. The first test is true only
    // when the ends lie on different sides of p.y, so b.y - a.y cannot be zero in the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside ? -d : d;
}

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The first is a
// tip straight above the centre: at i = 0 the sine is 1, and it is subtracted because y runs
// downward.
std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner) {
  std::vector<Vector2> points;
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a = engine::Mathf::PI / 2 + static_cast<float>(i) * engine::Mathf::PI / 5;
    points.push_back({centre.x + r * std::cos(a), centre.y - r * std::sin(a)});
  }
  return points;
}

Image StarImage(bool lit) {
  constexpr int size = 128;
  Image image(size, size);
  // Four pixels below the middle, because a star reaches less far down than up. With radius 60 the
  // top tip is at y = 68 - 60 = 8 and the lower tips near 68 + 48.5 = 116.5, so the margins are
  // about 8 and 11.5.
  const Vector2 c{size / 2.f, size / 2.f + 4};
  const auto outer = StarPoints(c, 60, 25);
  const auto inner = StarPoints(c, 50, 20);
  if (lit) {
    A::Fill(image, Color::Hex(0xB8860B), [&](Vector2 p) { return PolygonDistance(p, outer); });
    A::Fill(image, Color::Hex(0xFFC61A), [&](Vector2 p) { return PolygonDistance(p, inner); });
    const auto shine = StarPoints(c - Vector2{0, 6}, 26, 10);
    A::Fill(image, Color::Hex(0xFFF2A8, 0.75f), [&](Vector2 p) { return PolygonDistance(p, shine); });
  } else {
    // The unlit star uses the same two outlines as the lit one, so swapping the sprites changes
    // the colours but not the shape.
    A::Fill(image, Color::Hex(0x4A5488), [&](Vector2 p) { return PolygonDistance(p, outer); });
    A::Fill(image, Color::Hex(0x2A3160), [&](Vector2 p) { return PolygonDistance(p, inner); });
  }
  return image;
}

// The booster icons are light on the dark button face, and keep the top right corner of their
// square free, where the count badge sits.
Image BombIcon() {
  constexpr int size = 128;
  Image image(size, size);
  A::Fill(image, Color::Hex(0xFF9A2E), [](Vector2 p) { return A::SegmentDistance(p, {44, 34}, {28, 18}) - 5; });
  A::Fill(image, Color::Hex(0xFFE97A), [](Vector2 p) { return A::DiscDistance(p, {25, 15}, 10); });
  A::Fill(image, Color::Hex(0xFFFFFF), [](Vector2 p) { return A::DiscDistance(p, {25, 15}, 4); });
  // A box as the max of two slab distances: x from 38 to 62, y from 31 to 49. It must be filled
  // before the body, whose disc then covers the neck's lower part.
  A::Fill(image, Color::Hex(0xA9B2D8),
          [](Vector2 p) { return std::max(std::fabs(p.x - 50) - 12, std::fabs(p.y - 40) - 9); });
  A::Fill(image, Color::Hex(0xB9C2E4), [](Vector2 p) { return A::DiscDistance(p, {66, 78}, 40); });
  A::Fill(image, Color::Hex(0xE4E9F8), [](Vector2 p) { return A::DiscDistance(p, {60, 72}, 32); });
  A::Fill(image, Color::Hex(0xFFFFFF), [](Vector2 p) { return A::DiscDistance(p, {50, 62}, 10); });
  return image;
}

Image MultipleIcon() {
  constexpr int size = 128;
  Image image(size, size);
  // Centres are spaced for the 23-pixel rims: the closest pair is about 49 apart against 46 for
  // two radii, so the balls stay separate.
  const std::array<Vector2, 3> balls{Vector2{38, 88}, Vector2{90, 88}, Vector2{60, 44}};
  for (Vector2 b : balls) {
    A::Fill(image, Color::Hex(0xBFD9FF), [&](Vector2 p) { return A::DiscDistance(p, b, 23); });
    A::Fill(image, Color::Hex(0xF4F7FF), [&](Vector2 p) { return A::DiscDistance(p, b, 18); });
  }
  return image;
}

Image LandmineIcon() {
  constexpr int size = 128;
  Image image(size, size);
  // A flat dome on a base plate, with a red trigger on top.
  A::Fill(image, Color::Hex(0xA9B2D8), [](Vector2 p) {
    return std::max({std::fabs(p.x - 64) - 54, std::fabs(p.y - 100) - 9});
  });
  A::Fill(image, Color::Hex(0xE4E9F8), [](Vector2 p) {
    const float dome = A::DiscDistance(p, {64, 94}, 42);
    // Cuts the disc at y = 92 and keeps the part above. The plate starts at y = 91, so the two
    // overlap by a pixel and leave no gap.
    return std::max(dome, p.y - 92.f);
  });
  A::Fill(image, Color::Hex(0xFF4D5E), [](Vector2 p) { return A::DiscDistance(p, {64, 46}, 10); });
  A::Fill(image, Color::Hex(0xFFD0D5), [](Vector2 p) { return A::DiscDistance(p, {61, 43}, 3); });
  return image;
}

Image WarningBandImage() {
  constexpr int width = 8, height = 128;
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    const float t = static_cast<float>(y) / (height - 1);  // 0 at the top, 1 at the bottom
    // Squaring t keeps the upper part faint: halfway down the alpha is about 0.45 * 0.25 = 0.11,
    // and it reaches 0.45 in the last row.
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, Color::Hex(0xFF4D5E, 0.45f * t * t));
  }
  return image;
}

Image GlowLineImage() {
  constexpr int width = 8, height = 32;
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // Measured from pixel centres, so the rows mirror each other: rows 15 and 16 both give 0.5 /
    // 16 = 0.03 and are the brightest, while rows 0 and 31 give 0.97 and almost vanish.
    const float d = std::fabs((y + 0.5f) - height / 2.f) / (height / 2.f);
    const float a = std::clamp(1 - d, 0.f, 1.f);
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, Color::Hex(0x7FC4FF, a * a));
  }
  return image;
}

}  // namespace

Sprite LevelArt::Star(bool lit) {
  return A::Cached(kPixelsPerUnit, lit ? "Level/starOn" : "Level/starOff", {128, 128},
                   [lit] { return StarImage(lit); });
}

Sprite LevelArt::Button() {
  constexpr int kSide = 256;
  constexpr float kRadius = 60;
  // The slice border must be wider than the corner radius, or the stretched middle would distort
  // the curve. Here 64 pixels hold the 60-pixel corner, leaving 256 - 128 = 128 pixels to stretch.
  constexpr float kBorder = kRadius + 4;
  Sprite face = A::Cached(kPixelsPerUnit, "Level/button", {kSide, kSide}, [] {
    return ProceduralTextures::RoundedRect(kSide, kSide, kRadius, Color::white(), 0.3f, 0.25f);
  });
  face.border = {kBorder, kBorder, kBorder, kBorder};
  return face;
}

Image LevelArt::BoosterIconImage(int index) {
  switch (index) {
    case 0: return BombIcon();
    case 1: return MultipleIcon();
    default: return LandmineIcon();
  }
}

Sprite LevelArt::BoosterIcon(int index) {
  static constexpr const char* kNames[] = {"Level/bomb", "Level/multiple", "Level/landmine"};
  // An index outside 0 to 2 becomes 2, which keeps the array access in range and agrees with the
  // default case of BoosterIconImage: -1 and 7 both give the landmine under its own name.
  const int i = index < 0 || index > 2 ? 2 : index;
  return A::Cached(kPixelsPerUnit, kNames[i], {128, 128}, [i] { return BoosterIconImage(i); });
}

Sprite LevelArt::WarningBand() {
  return A::Cached(kPixelsPerUnit, "Level/warning", {8, 128}, [] { return WarningBandImage(); });
}

Sprite LevelArt::Disc() {
  return A::Cached(kPixelsPerUnit, "Level/disc", {96, 96},
                   [] { return ProceduralTextures::Disc(96, Color::white(), 10, Color::Hex(0xFFFFFF, 0.6f)); });
}

Sprite LevelArt::GlowLine() {
  return A::Cached(kPixelsPerUnit, "Level/glowLine", {8, 32}, [] { return GlowLineImage(); });
}
