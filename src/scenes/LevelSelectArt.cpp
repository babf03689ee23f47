/*
 * Draws the level select's pictures and hands them out through SceneArt's cache, each under its
 * own name. Plain gradients and rounded squares come from ProceduralTextures, while the padlock
 * and the glow are made here from signed distances, negative inside a shape. Both of these rest on
 * RoundedBoxDistance.
 */
#include "scenes/LevelSelectArt.h"

#include <algorithm>
#include <cmath>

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

// Signed distance to a rounded box of half size h and corner radius r around c.
float RoundedBoxDistance(Vector2 p, Vector2 c, Vector2 h, float r) {
  // Measures from the box shrunk by r, then takes r off again, which rounds the corners; r must
  // not exceed either half size. For the glow's box (half 58, r 16) a point 70 to the right of the
  // centre gives qx = 28 and qy = -42, so the result is 28 - 16 = 12, which is 70 - 58.
  const float qx = std::fabs(p.x - c.x) - h.x + r, qy = std::fabs(p.y - c.y) - h.y + r;
  const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
  return outside + std::min(std::max(qx, qy), 0.f) - r;
}

Image LockImage() {
  constexpr int size = 128;
  Image image(size, size);
  const Color metal = Color::Hex(0xC9D3F2);
  // The shackle: a thick arc over the body, then the body with its keyhole.
  A::Fill(image, metal, [](Vector2 p) { return std::max(std::fabs(A::DiscDistance(p, {64, 52}, 26)) - 8, p.y - 62); });
  // The body starts at y = 54 while the shackle is cut off at y = 62, so the body covers the cut
  // ends and the two join in one colour.
  A::Fill(image, metal, [](Vector2 p) { return RoundedBoxDistance(p, {64, 84}, {40, 30}, 10); });
  A::Fill(image, Color::Hex(0x2A3157), [](Vector2 p) {
    // The min of two distances unites them: a disc of radius 9 and a slot 8 pixels wide below it.
    return std::min(A::DiscDistance(p, {64, 78}, 9), A::SegmentDistance(p, {64, 80}, {64, 98}) - 4);
  });
  return image;
}

Image GlowImage() {
  constexpr int size = 160;
  const float half = size / 2.f;
  Image image(size, size);
  // A soft gold halo that is brightest just outside a cell's edge.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = RoundedBoxDistance({x + 0.5f, y + 0.5f}, {half, half}, {58, 58}, 16);
      // Inside the box the alpha is a flat 0.55. Outside it falls from 1 at the edge to 0 at 20
      // pixels, squared for a soft end: 10 pixels out gives 0.5 * 0.5 = 0.25. The box leaves 22
      // pixels to each side of the image, so the halo ends before the border.
      const float a = d < 0 ? 0.55f : std::max(0.f, 1 - d / 20) * std::max(0.f, 1 - d / 20);
      if (a > 0) image.SetPixel(x, y, Color::Hex(0xFFC61A, std::min(1.f, a)));
    }
  return image;
}

}  // namespace

Sprite LevelSelectArt::Backdrop() {
  return A::Cached(1, "Select/backdrop", {4, 256}, [] {
    return ProceduralTextures::VerticalGradient(4, 256, Color::Hex(0x0E1330), Color::Hex(0x1B2250));
  });
}

Sprite LevelSelectArt::CellOpen() {
  return A::Cached(kPixelsPerUnit, "Select/cellOpen", {128, 128},
                   [] { return ProceduralTextures::RoundedRect(128, 128, 16, Color::Hex(0x3D8BFF), 0.35f, 0.3f); });
}

Sprite LevelSelectArt::CellLocked() {
  // Keeps the size and corner radius of CellOpen, so a cell can change state without changing its
  // outline.
  return A::Cached(kPixelsPerUnit, "Select/cellLocked", {128, 128},
                   [] { return ProceduralTextures::RoundedRect(128, 128, 16, Color::Hex(0x3A4064), 0.12f, 0.3f); });
}

Sprite LevelSelectArt::Lock() {
  return A::Cached(kPixelsPerUnit, "Select/lock", {128, 128}, [] { return LockImage(); });
}

Sprite LevelSelectArt::Glow() {
  return A::Cached(kPixelsPerUnit, "Select/glow", {160, 160}, [] { return GlowImage(); });
}
