/*
 * Fills, reads, writes and blends pixels held in one row-major byte array. Colours are floats
 * outside and clamped, rounded bytes inside, so a value written and read back can shift slightly.
 * Blending goes through GetPixel and SetPixel, which hold the bounds checks.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }
}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(static_cast<size_t>(width_) * height_ * 4) {
  const uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, pixels_.begin() + i);
}

Color Image::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  // Pixel (3, 2) of a picture 10 wide starts at byte (2 * 10 + 3) * 4 = 92.
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Image::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

void Image::BlendPixel(int x, int y, Color c) {
  if (c.a <= 0) return;
  // Outside the picture this reads clear and SetPixel drops the result, so shapes may overlap the
  // edges.
  Color d = GetPixel(x, y);
  // Straight-alpha "over": the result keeps its colour unpremultiplied.
  float a = c.a + d.a * (1 - c.a);
  if (a <= 0) return;
  auto mix = [&](float s, float t) { return (s * c.a + t * d.a * (1 - c.a)) / a; };
  SetPixel(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), a});
}

}  // namespace engine
