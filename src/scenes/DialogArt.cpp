/*
 * Draws the dialog icons from distance functions that are negative inside a shape, each handed to
 * SceneArt's Fill with a colour. Taking min joins shapes, max keeps their overlap, and fabs(d) - w
 * turns an outline into a stroke 2w pixels wide. Coordinates are pixels with y growing downward,
 * and later fills lie over earlier ones. The public methods fetch each picture through the cache
 * under its own name, repeating the pixel size that its image function uses.
 */
#include "scenes/DialogArt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/render/Image.h"
#include "scenes/SceneArt.h"

using engine::Color;
using engine::Image;
using engine::Sprite;
using engine::Vector2;
using A = SceneArt;

namespace {

const Color kWhite = Color::white();

// Measures from an inner box shrunk by radius, then takes radius off again, which rounds the
// corners. For half size (40, 30) and radius 10, a point 40 to the right of the centre has qx = 10
// and qy = -20, giving 0, on the edge; the centre gives -20 - 10 = -30.
float RoundedBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
  const float qx = std::fabs(p.x - centre.x) - (half.x - radius);
  const float qy = std::fabs(p.y - centre.y) - (half.y - radius);
  return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
}

// Exact on the outline, but approximate elsewhere: the point is measured against a unit circle and
// scaled by the smaller radius. Along the longer axis the result is too small, so strokes built on
// it come out thicker there. Both radii must be above zero.
float Ellipse(Vector2 p, Vector2 centre, Vector2 radii) {
  const Vector2 d{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
  return (d.magnitude() - 1) * std::min(radii.x, radii.y);
}

// One coin seen from the side a little, at centre: rim, face, inner ring and shine.
void Coin(Image& image, Vector2 c, float r) {
  const Vector2 flat{r, r * 0.62f};
  // The same ellipse in a darker shade, 0.22 r lower, shows below the face as the coin's
  // thickness.
  A::Fill(image, Color::Hex(0x8A6408), [&](Vector2 p) { return Ellipse(p, c + Vector2{0, r * 0.22f}, flat); });
  A::Fill(image, Color::Hex(0xB8860B), [&](Vector2 p) { return Ellipse(p, c, flat); });
  A::Fill(image, Color::Hex(0xFFC61A), [&](Vector2 p) { return Ellipse(p, c, flat * 0.84f); });
  A::Fill(image, Color::Hex(0xE0A800), [&](Vector2 p) { return std::fabs(Ellipse(p, c, flat * 0.62f)) - 3; });
  A::Fill(image, Color::Hex(0xFFFFFF, 0.45f), [&](Vector2 p) { return Ellipse(p, c - flat * 0.38f, flat * 0.16f); });
}

Image CoinPileImage() {
  constexpr int size = 256;
  Image image(size, size);
  // Runs from the bottom coin at y = 190 up to y = 88, so each coin covers the back of the one
  // beneath it.
  for (int i = 0; i < 4; ++i) Coin(image, {108, 190.f - 34.f * i}, 72);
  Coin(image, {180, 196}, 60);
  return image;
}

// Signed distance to a convex polygon's outline (negative inside): the largest of its edges' distances.
float Convex(Vector2 p, std::initializer_list<Vector2> corners) {
  const Vector2* c = corners.begin();
  const size_t n = corners.size();
  Vector2 centre{0, 0};
  for (size_t i = 0; i < n; ++i) centre = centre + c[i] * (1.f / static_cast<float>(n));
  float d = -1e9f;
  for (size_t i = 0; i < n; ++i) {
    const Vector2 a = c[i], b = c[(i + 1) % n], e = b - a;
    const float length = e.magnitude();
    auto side = [&](Vector2 q) { return (e.x * (q.y - a.y) - e.y * (q.x - a.x)) / length; };
    // The centroid shows which side of the edge is inside, so corners may be listed in either
    // direction. For the edge from (39, 63) to (39, 33), side() is x - 39, positive at the
    // centroid, so it is negated: a point at x = 49 gives -10, inside. Repeated neighbouring
    // corners would make length zero and break the division.
    d = std::max(d, side(centre) < 0 ? side(p) : -side(p));
  }
  return d;
}

Image VideoImage() {
  constexpr int size = 96;
  Image image(size, size);
  A::Fill(image, kWhite, [](Vector2 p) { return std::fabs(RoundedBox(p, {48, 48}, {40, 30}, 10)) - 4; });
  A::Fill(image, kWhite, [](Vector2 p) { return Convex(p, {{39, 33}, {64, 48}, {39, 63}}); });
  return image;
}

Image CheckImage() {
  constexpr int size = 96;
  Image image(size, size);
  A::Fill(image, Color::Hex(0x2FD37A), [](Vector2 p) { return A::DiscDistance(p, {48, 48}, 44); });
  A::Fill(image, kWhite, [](Vector2 p) {
    // Taking the nearer of two segments that share (42, 65) gives one bent stroke, 14 pixels
    // thick, without a seam.
    return std::min(A::SegmentDistance(p, {27, 50}, {42, 65}), A::SegmentDistance(p, {42, 65}, {70, 33})) - 7;
  });
  return image;
}

Image GlobeImage() {
  constexpr int size = 128;
  const Vector2 c{64, 64};
  Image image(size, size);
  A::Fill(image, kWhite, [&](Vector2 p) {
    float d = std::fabs(A::DiscDistance(p, c, 52)) - 5;
    d = std::min(d, std::fabs(Ellipse(p, c, {22, 52})) - 4);
    d = std::min(d, A::SegmentDistance(p, {12, 64}, {116, 64}) - 4);
    d = std::min(d, A::SegmentDistance(p, {22, 38}, {106, 38}) - 3.5f);
    d = std::min(d, A::SegmentDistance(p, {22, 90}, {106, 90}) - 3.5f);
    // Trims the upright ellipse to the globe's outer edge. Its stroke is 4 pixels to each side at
    // the waist but about 4 * 52 / 22 = 9.5 at the poles, which would reach 61.5 from the centre,
    // past the ring's 57.
    return std::max(d, A::DiscDistance(p, c, 57));
  });
  return image;
}

Image CloudImage() {
  constexpr int size = 128;
  Image image(size, size);
  A::Fill(image, kWhite, [](Vector2 p) {
    // The box's radius equals its half height, so its ends are half circles. It reaches down to y
    // = 100 and the discs stop at 96, 90 and 98, which keeps the underside flat.
    return std::min({A::DiscDistance(p, {48, 70}, 26), A::DiscDistance(p, {76, 58}, 32),
                     A::DiscDistance(p, {100, 80}, 18), RoundedBox(p, {64, 86}, {48, 14}, 14)});
  });
  return image;
}

Image PersonImage() {
  constexpr int size = 128;
  Image image(size, size);
  A::Fill(image, kWhite, [](Vector2 p) {
    const float head = A::DiscDistance(p, {64, 42}, 24);
    // Keeps the part of the ellipse above y = 108, which leaves shoulders with a straight lower
    // edge. They begin at y = 70, four pixels below the head, so the two stay apart.
    const float body = std::max(Ellipse(p, {64, 112}, {46, 42}), p.y - 108);
    return std::min(head, body);
  });
  return image;
}

}  // namespace

Sprite DialogArt::CoinPile() {
  return A::Cached(kPixelsPerUnit, "Dialogs/coinpile", {256, 256}, [] { return CoinPileImage(); });
}

Sprite DialogArt::Video() {
  return A::Cached(kPixelsPerUnit, "Dialogs/video", {96, 96}, [] { return VideoImage(); });
}

Sprite DialogArt::Check() {
  return A::Cached(kPixelsPerUnit, "Dialogs/check", {96, 96}, [] { return CheckImage(); });
}

Sprite DialogArt::Globe() {
  return A::Cached(kPixelsPerUnit, "Dialogs/globe", {128, 128}, [] { return GlobeImage(); });
}

Sprite DialogArt::Cloud() {
  return A::Cached(kPixelsPerUnit, "Dialogs/cloud", {128, 128}, [] { return CloudImage(); });
}

Sprite DialogArt::Person() {
  return A::Cached(kPixelsPerUnit, "Dialogs/person", {128, 128}, [] { return PersonImage(); });
}
