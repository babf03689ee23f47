#pragma once
// The demo's pictures, drawn by ProceduralTextures once per run and cached in the RenderSystem
// under "Demo/..." names. Without a RenderSystem (data-only runs) the sprites are empty and the
// renderers draw plain coloured quads instead.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class DemoArt {
 public:
  /// The eight brick colours of the game's palette.
  static engine::Color Palette(int index);
  /// A rounded square brick in the palette colour (white tints freely).
  static engine::Sprite Box(int colorIndex);
  /// A right triangle in the lower-left half of its square, in the palette colour.
  static engine::Sprite Triangle(int colorIndex);
  /// A bright ball with a soft glow; drawn kBallDrawScale times its diameter so that the solid
  /// disc inside the glow has the collider's size.
  static engine::Sprite Ball();
  static constexpr int kBallTexture = 64;
  static constexpr float kBallGlow = 12.f;
  static constexpr float kBallDrawScale = kBallTexture / (kBallTexture - 2.f - 2.f * kBallGlow);
  /// A small soft dot (star dust).
  static engine::Sprite Dot();

  /// Texture pixels per world unit: twice the 1080-wide picture's density, sharp on HiDPI.
  static constexpr float kPixelsPerUnit = 200.f;
};
