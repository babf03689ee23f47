/*
 * Draws six 128 x 128 icons from signed distance functions and hands them out as sprites. Each
 * builder paints a fresh Image from back to front: a Fill takes a colour and a function that tells
 * how far a pixel is from a shape's edge, so a later shape covers an earlier one. Shapes are
 * combined by arithmetic on distances: std::min joins two, std::max keeps their overlap, and
 * subtracting a constant thickens a line. The public methods pass their builder to
 * SceneArt::Cached with the name the picture is kept under.
 */
#include "scenes/MenuArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "scenes/SceneArt.h"

using engine::Color;
using engine::Image;
using engine::Sprite;
using engine::Vector2;
using A = SceneArt;

namespace {

constexpr int kSize = 128;

// Signed distance to a box of half-size `half` with corners rounded by r (negative inside).
float RoundedBoxDistance(Vector2 p, Vector2 centre, Vector2 half, float r) {
  // Measured from a box shrunk by r on each side; the final "- r" grows it back, which rounds the
  // corners. For half {42, 34} and r 12, a point 42 right of the centre gives qx = 12 and qy =
  // -22, so the result is 12 + 0 - 12 = 0: on the edge.
  const float qx = std::fabs(p.x - centre.x) - half.x + r, qy = std::fabs(p.y - centre.y) - half.y + r;
  const float outside = Vector2{std::max(qx, 0.f), std::max(qy, 0.f)}.magnitude();
  // Inside the shrunken box the first term is 0 and the larger of qx and qy, the nearest side,
  // gives the depth. Keep r within the smaller half-size, as {5, 12} with r 5 just does.
  return outside + std::min(std::max(qx, qy), 0.f) - r;
}

// Signed distance to a ring of radius r and thickness w.
float RingDistance(Vector2 p, Vector2 centre, float r, float w) {
  // The thickness straddles the circle: r 24 and w 9 cover radii 19.5 to 28.5.
  return std::fabs((p - centre).magnitude() - r) - w / 2;
}

Image BagImage() {
  Image image(kSize, kSize);
  // The handle above the body, then the body with a lighter flap along its top.
  A::Fill(image, Color::Hex(0xFFE97A), [](Vector2 p) {
    // y grows downwards, so the max keeps the ring's part above y 46, exactly where the body's top
    // edge (80 - 34) begins.
    return std::max(RingDistance(p, {64, 46}, 24, 9), p.y - 46.f);
  });
  A::Fill(image, Color::Hex(0xFF9A2E), [](Vector2 p) { return RoundedBoxDistance(p, {64, 80}, {42, 34}, 12); });
  A::Fill(image, Color::Hex(0xFFB861), [](Vector2 p) { return RoundedBoxDistance(p, {64, 56}, {42, 10}, 8); });
  A::Fill(image, Color::Hex(0xFFFFFF, 0.9f), [](Vector2 p) { return A::DiscDistance(p, {64, 84}, 9); });
  return image;
}

Image CupImage() {
  Image image(kSize, kSize);
  const Color gold = Color::Hex(0xFFC61A), dark = Color::Hex(0xB8860B);
  // The handles behind the bowl, the bowl (the lower half of a disc under a rim), stem and base.
  A::Fill(image, dark, [](Vector2 p) {
    return std::min(RingDistance(p, {30, 46}, 15, 7), RingDistance(p, {98, 46}, 15, 7));
  });
  // 32 - p.y is negative below y 32, which leaves the lower half of the disc; the rim drawn next
  // spans y 23 to 37 and hides the straight cut.
  A::Fill(image, gold, [](Vector2 p) { return std::max(A::DiscDistance(p, {64, 32}, 38), 32.f - p.y); });
  A::Fill(image, gold, [](Vector2 p) { return RoundedBoxDistance(p, {64, 30}, {40, 7}, 4); });
  A::Fill(image, gold, [](Vector2 p) { return RoundedBoxDistance(p, {64, 80}, {7, 12}, 2); });
  A::Fill(image, dark, [](Vector2 p) { return RoundedBoxDistance(p, {64, 100}, {28, 9}, 5); });
  A::Fill(image, Color::Hex(0xFFF2A8, 0.8f), [](Vector2 p) { return RoundedBoxDistance(p, {48, 46}, {5, 12}, 5); });
  return image;
}

Image TilesImage() {
  Image image(kSize, kSize);
  const Color colors[4] = {Color::Hex(0xFF4D5E), Color::Hex(0x3D8BFF), Color::Hex(0x2FD37A), Color::Hex(0xFFC61A)};
  for (int i = 0; i < 4; ++i) {
    // Columns alternate with i and rows change at i = 2. Centres 52 apart and tiles 46 wide leave
    // a gap of 6.
    const Vector2 centre{i % 2 == 0 ? 38.f : 90.f, i < 2 ? 38.f : 90.f};
    A::Fill(image, colors[i], [&](Vector2 p) { return RoundedBoxDistance(p, centre, {23, 23}, 8); });
  }
  return image;
}

Image InfinityImage() {
  Image image(kSize, kSize);
  A::Fill(image, Color::white(), [](Vector2 p) {
    // Each ring reaches 28.5 from its centre and the centres are 48 apart, so the two cross in the
    // middle and read as one sign.
    return std::min(RingDistance(p, {40, 64}, 22, 13), RingDistance(p, {88, 64}, 22, 13));
  });
  return image;
}

Image ChecklistImage() {
  Image image(kSize, kSize);
  // A sheet with three lines, the first two ticked.
  A::Fill(image, Color::Hex(0xF4F7FF), [](Vector2 p) { return RoundedBoxDistance(p, {64, 64}, {42, 52}, 10); });
  for (int i = 0; i < 3; ++i) {
    const float y = 36 + 28.f * i;
    A::Fill(image, Color::Hex(0x9AA6D6), [&](Vector2 p) { return A::SegmentDistance(p, {58, y}, {90, y}) - 4; });
    // The third line stays without a tick.
    if (i == 2) continue;
    A::Fill(image, Color::Hex(0x2FD37A), [&](Vector2 p) {
      // Both strokes share the point {39, y + 7}, so their union has no gap at the bend.
      return std::min(A::SegmentDistance(p, {32, y}, {39, y + 7}), A::SegmentDistance(p, {39, y + 7}, {50, y - 8})) -
             4;
    });
  }
  return image;
}

Image MedalImage() {
  Image image(kSize, kSize);
  // Two ribbon ends behind a gold disc with a brighter inner ring.
  A::Fill(image, Color::Hex(0xFF4D5E), [](Vector2 p) { return A::SegmentDistance(p, {46, 10}, {56, 60}) - 11; });
  A::Fill(image, Color::Hex(0x3D8BFF), [](Vector2 p) { return A::SegmentDistance(p, {82, 10}, {72, 60}) - 11; });
  A::Fill(image, Color::Hex(0xB8860B), [](Vector2 p) { return A::DiscDistance(p, {64, 80}, 36); });
  A::Fill(image, Color::Hex(0xFFC61A), [](Vector2 p) { return A::DiscDistance(p, {64, 80}, 29); });
  A::Fill(image, Color::Hex(0xFFF2A8, 0.85f), [](Vector2 p) { return RingDistance(p, {64, 80}, 18, 5); });
  return image;
}

}  // namespace

Sprite MenuArt::Bag() {
  // The size given here must agree with the Image the builder makes, hence kSize in both; the name
  // must be unique among the cached pictures.
  return A::Cached(kPixelsPerUnit, "Menu/bag", {kSize, kSize}, [] { return BagImage(); });
}

Sprite MenuArt::Cup() {
  return A::Cached(kPixelsPerUnit, "Menu/cup", {kSize, kSize}, [] { return CupImage(); });
}

Sprite MenuArt::Tiles() {
  return A::Cached(kPixelsPerUnit, "Menu/tiles", {kSize, kSize}, [] { return TilesImage(); });
}

Sprite MenuArt::Infinity() {
  return A::Cached(kPixelsPerUnit, "Menu/infinity", {kSize, kSize}, [] { return InfinityImage(); });
}

Sprite MenuArt::Checklist() {
  return A::Cached(kPixelsPerUnit, "Menu/checklist", {kSize, kSize}, [] { return ChecklistImage(); });
}

Sprite MenuArt::Medal() {
  return A::Cached(kPixelsPerUnit, "Menu/medal", {kSize, kSize}, [] { return MedalImage(); });
}
