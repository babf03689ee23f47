#pragma once
// A picture being drawn: shapes given by a signed distance are laid over it with a one-pixel
// antialiased edge and a colour that may vary across the shape; glows fall off outside a shape.
// Wraps an engine::Image (straight alpha); the sprite makers draw every picture with it. A canvas
// with a scale draws the same design on a larger picture (a shop-sized ball, a dialog's icon):
// shapes and shades keep taking points in the design's units.
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

class SpriteCanvas {
 public:
  using Distance = std::function<float(engine::Vector2)>;
  using Shade = std::function<engine::Color(engine::Vector2)>;

  SpriteCanvas(int width, int height);
  /// A picture of width x height design units, drawn at scale pixels per unit.
  SpriteCanvas(int width, int height, float scale);
  /// Continues drawing on a picture (a brick from ProceduralTextures, say).
  explicit SpriteCanvas(engine::Image base);

  /// Lays the shape over the picture, each pixel in the colour shade gives at its centre.
  void Fill(const Distance& shape, const Shade& shade);
  void Fill(const Distance& shape, engine::Color color);
  /// A soft halo of radius pixels outside the shape, strongest at its edge.
  void Glow(const Distance& shape, engine::Color color, float radius);
  /// Multiplies the alpha of every pixel by the coverage of the shape (cuts the picture to it).
  void Mask(const Distance& shape);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  /// The middle of the picture, in design units.
  engine::Vector2 centre() const { return {width() / scale_ / 2.f, height() / scale_ / 2.f}; }
  const engine::Image& image() const { return image_; }
  engine::Image& image() { return image_; }

  static engine::Color Mix(engine::Color a, engine::Color b, float t);
  static engine::Color WithAlpha(engine::Color c, float alpha);

 private:
  /// The design point at the centre of pixel (x, y).
  engine::Vector2 DesignPoint(int x, int y) const { return {(x + 0.5f) / scale_, (y + 0.5f) / scale_}; }

  engine::Image image_;
  float scale_ = 1;
};
