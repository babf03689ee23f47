/*
 * Turns distance and shade functions into pixels. The other Fill overload and Glow both end in the
 * shading Fill, which samples at pixel centres in design units and blends over what is already
 * there; Mask changes only alpha and so affects just what was drawn before it.
 */
#include "SpriteCanvas.h"

#include "engine/render/ProceduralTextures.h"

using engine::Color;
using engine::Vector2;

SpriteCanvas::SpriteCanvas(int width, int height) : SpriteCanvas(width, height, 1) {}

// Pixel sizes round to the nearest whole number: 25 units at scale 1.5 give 38 pixels.
SpriteCanvas::SpriteCanvas(int width, int height, float scale)
    : image_(static_cast<int>(width * scale + 0.5f), static_cast<int>(height * scale + 0.5f), Color{1, 1, 1, 0}),
      scale_(scale) {}

SpriteCanvas::SpriteCanvas(engine::Image base) : image_(std::move(base)) {}

Color SpriteCanvas::Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color SpriteCanvas::WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

void SpriteCanvas::Fill(const Distance& shape, const Shade& shade) {
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      const Vector2 p = DesignPoint(x, y);
      // Distances are in design units; the antialiased edge stays one pixel wide.
      const float cover = engine::ProceduralTextures::Coverage(shape(p) * scale_);
      if (cover <= 0) continue;
      const Color c = shade(p);
      // An empty pixel takes the colour as it is, so that filtering never pulls in white.
      if (image_.GetPixel(x, y).a <= 0) image_.SetPixel(x, y, WithAlpha(c, 0));
      image_.BlendPixel(x, y, WithAlpha(c, c.a * cover));
    }
}

void SpriteCanvas::Fill(const Distance& shape, Color color) {
  Fill(shape, [color](Vector2) { return color; });
}

// Inside the shape k stays 1, so the glow fills it at full strength too; draw the shape afterwards
// to cover that. Outside, alpha falls with the square: with radius 10, a point 5 away gets a
// quarter. The radius must be above zero.
void SpriteCanvas::Glow(const Distance& shape, Color color, float radius) {
  Fill([&](Vector2 p) { return shape(p) - radius; },
       [&](Vector2 p) {
         const float k = 1.f - engine::Mathf::Clamp01(shape(p) / radius);
         return WithAlpha(color, color.a * k * k);
       });
}

void SpriteCanvas::Mask(const Distance& shape) {
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      Color c = image_.GetPixel(x, y);
      c.a *= engine::ProceduralTextures::Coverage(shape(DesignPoint(x, y)) * scale_);
      image_.SetPixel(x, y, c);
    }
}
