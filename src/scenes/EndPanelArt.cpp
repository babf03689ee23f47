/*
 * Paints the end panels' pictures pixel by pixel and hands them out as sprites. Each getter gives
 * SceneArt's Cached a key, a pixel size and a function that draws the image. The size is stated
 * twice, in the getter and in the drawing function, so both must change together. Flat shapes are
 * distance formulas that are negative inside the shape, while the rays and the heart compute their
 * own alpha for each pixel.
 */
#include "scenes/EndPanelArt.h"

#include <algorithm>
#include <cmath>
#include <string>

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

// Layers are painted from back to front: a dark rim of radius 60, the face of radius 50, then a
// groove. Swapping fills would hide the smaller ones.
Image CoinImage() {
  constexpr int size = 128;
  const Vector2 c{size / 2.f, size / 2.f};
  Image image(size, size);
  A::Fill(image, Color::Hex(0xB8860B), [&](Vector2 p) { return A::DiscDistance(p, c, 60); });
  A::Fill(image, Color::Hex(0xFFC61A), [&](Vector2 p) { return A::DiscDistance(p, c, 50); });
  // Taking the absolute distance to a circle of radius 38 and subtracting 3 leaves a band from
  // radius 35 to 41.
  A::Fill(image, Color::Hex(0xE0A800), [&](Vector2 p) { return std::fabs(A::DiscDistance(p, c, 38)) - 3; });
  // A raised bar across the face, and the shine on the upper left.
  A::Fill(image, Color::Hex(0xFFF2A8, 0.9f), [&](Vector2 p) { return A::SegmentDistance(p, {64, 44}, {64, 84}) - 7; });
  A::Fill(image, Color::Hex(0xFFFFFF, 0.45f), [&](Vector2 p) { return A::DiscDistance(p, {44, 40}, 10); });
  return image;
}

Image CrossImage() {
  constexpr int size = 96;
  Image image(size, size);
  A::Fill(image, Color::white(), [](Vector2 p) {
    return std::min(A::SegmentDistance(p, {26, 26}, {70, 70}), A::SegmentDistance(p, {70, 26}, {26, 70})) - 8;
  });
  return image;
}

Image RaysImage() {
  constexpr int size = 256;
  constexpr int rays = 12;
  const float half = size / 2.f;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Vector2 d{x + 0.5f - half, y + 0.5f - half};
      const float r = d.magnitude() / half;
      if (r >= 1) continue;
      const float angle = std::atan2(d.y, d.x);
      // Runs from 0 between rays to 1 on a ray. The count must stay whole, or a seam shows where
      // atan2 jumps from pi to -pi.
      const float ray = 0.5f + 0.5f * std::cos(angle * rays);
      const float fade = (1 - r) * (1 - r);
      const float glow = std::max(0.f, 1 - r * 2.2f);
      // At the centre on a ray the sum is 0.25 + 0.55 + 0.6 = 1.4, hence the clamp. At r = 0.5 the
      // glow is gone and alpha is 0.2 on a ray, 0.0625 between rays.
      const float a = std::clamp(fade * (0.25f + 0.55f * ray * ray) + 0.6f * glow * glow, 0.f, 1.f);
      image.SetPixel(x, y, Color::Hex(0xFFD95A, a));
    }
  return image;
}

// The classic heart curve (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, sampled 4 x 4 times per pixel.
Image HeartImage() {
  constexpr int size = 128;
  constexpr int samples = 4;
  Image image(size, size);
  auto inside = [](float x, float y) {
    const float a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
  };
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      int hits = 0;
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
          const float x = ((px + (sx + 0.5f) / samples) / size - 0.5f) * 2.7f;
          // Row 0 gets the largest y, about 1.5, and the last row about -1.2, which keeps the
          // lobes and the tip inside the image.
          const float y = (0.5f - (py + (sy + 0.5f) / samples) / size) * 2.7f + 0.15f;
          hits += inside(x, y);
        }
      // Alpha is the share of the 16 samples inside the curve, so 8 hits give 0.5 and a smooth
      // edge.
      if (hits > 0) image.SetPixel(px, py, Color::Hex(0xFF4D5E, static_cast<float>(hits) / (samples * samples)));
    }
  A::Fill(image, Color::Hex(0xFFFFFF, 0.4f), [](Vector2 p) { return A::DiscDistance(p, {40, 40}, 9); });
  return image;
}

}  // namespace

Sprite EndPanelArt::Coin() {
  return A::Cached(kPixelsPerUnit, "EndPanels/coin", {128, 128}, [] { return CoinImage(); });
}

Sprite EndPanelArt::CloseCross() {
  return A::Cached(kPixelsPerUnit, "EndPanels/cross", {96, 96}, [] { return CrossImage(); });
}

Sprite EndPanelArt::Rays() {
  return A::Cached(kPixelsPerUnit, "EndPanels/rays", {256, 256}, [] { return RaysImage(); });
}

Sprite EndPanelArt::Ring() {
  return A::Cached(kPixelsPerUnit, "EndPanels/ring", {512, 512},
                   [] { return ProceduralTextures::Ring(512, 52, Color::white()); });
}

Sprite EndPanelArt::Heart() {
  return A::Cached(kPixelsPerUnit, "EndPanels/heart", {128, 128}, [] { return HeartImage(); });
}
