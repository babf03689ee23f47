#pragma once
// An RGBA picture in memory (8 bits per channel, straight alpha, rows from the top). Textures keep
// their source Image so that an offscreen renderer can draw the same frame for a screenshot;
// ProceduralTextures draws into Images; ImageIO reads and writes them as PNG files.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Image {
 public:
  Image() = default;
  /// A width x height picture filled with fill.
  Image(int width, int height, Color fill = Color::clear());

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  /// Row-major RGBA bytes, width * height * 4 of them, top row first.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& pixels() { return pixels_; }

  /// Pixel at column x, row y (row 0 at the top). Out-of-range reads give clear.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  /// Draws c over the pixel with alpha blending (c.a weights the new colour).
  void BlendPixel(int x, int y, Color c);

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
