#pragma once
// Pictures drawn by our own code, antialiased and crisp: the game's bricks, balls, rings and UI
// panels are made from these when first drawn (and by the sprite tools). Each function returns an
// Image; RenderSystem::PaintedTexture paints it when first drawn. Sizes are in pixels.
#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

class ProceduralTextures {
 public:
  /// A rounded rectangle in fill with a soft lighter band along the top and a darker bottom
  /// edge (the brick material). radius in pixels; highlight and shade 0..1 set their strength.
  static Image RoundedRect(int width, int height, float radius, Color fill, float highlight = 0.35f,
                           float shade = 0.3f);
  /// A plain rounded rectangle without shading (panels, buttons; white to tint).
  static Image FlatRoundedRect(int width, int height, float radius, Color fill);
  /// A disc of diameter size with a soft glow of glow pixels around it (balls, dots).
  static Image Disc(int size, Color fill, float glow = 0, Color glowColor = Color::white());
  /// A ring: outer diameter size, thickness pixels wide.
  static Image Ring(int size, float thickness, Color color);
  /// A right triangle filling the lower-left half of a size x size square, with the brick
  /// material's highlight and shade; turn the sprite for the other three corners.
  static Image Triangle(int size, float radius, Color fill, float highlight = 0.35f, float shade = 0.3f);
  /// A vertical gradient, top colour to bottom colour.
  static Image VerticalGradient(int width, int height, Color top, Color bottom);

  /// Coverage 0..1 of the pixel centred at (px, py) by a shape whose signed distance (negative
  /// inside, pixels) is d: a one-pixel antialiased edge.
  static float Coverage(float d) { return Mathf::Clamp01(0.5f - d); }
};

}  // namespace engine
