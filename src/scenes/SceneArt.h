#pragma once
// The drawing tools of the scenes' own pictures (level, end panels, boosters, demo): a texture
// painted once per run when it is first drawn and cached in the RenderSystem under its name, shapes
// filled from a signed distance with an antialiased edge, and the distances of the usual shapes.
// Stateless.
#include <algorithm>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

class SceneArt {
 public:
  /// The named texture of that size at pixelsPerUnit, painted by paint() when it is first drawn
  /// (paint must own what it uses: it runs later); empty without a RenderSystem.
  template <class Paint>
  static engine::Sprite Cached(float pixelsPerUnit, const std::string& name, engine::PixelSize size, Paint paint) {
    auto* render = engine::RenderSystem::Active();
    if (!render) return {};
    return engine::Sprite::Whole(render->PaintedTexture(name, size, std::move(paint)), pixelsPerUnit);
  }

  /// Fills a shape given by its signed distance (pixels, negative inside), with a one-pixel
  /// antialiased edge. The distance may not grow faster than the pixel position moves (true of
  /// distances and of their min and max): tiles far from the shape are then passed over whole.
  template <class Distance>
  static void Fill(engine::Image& image, engine::Color color, Distance distance) {
    for (int ty = 0; ty < image.height(); ty += kTile)
      for (int tx = 0; tx < image.width(); tx += kTile) {
        if (distance(engine::Vector2{tx + kTile / 2.f, ty + kTile / 2.f}) > kTileReach) continue;
        for (int y = ty; y < std::min(ty + kTile, image.height()); ++y)
          for (int x = tx; x < std::min(tx + kTile, image.width()); ++x) {
            const float c = engine::ProceduralTextures::Coverage(distance(engine::Vector2{x + 0.5f, y + 0.5f}));
            if (c > 0) image.BlendPixel(x, y, {color.r, color.g, color.b, color.a * c});
          }
      }
  }

  /// Distance from p to the segment ab.
  static float SegmentDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);
  /// Signed distance from p to the disc (negative inside).
  static float DiscDistance(engine::Vector2 p, engine::Vector2 centre, float radius);

 private:
  static constexpr int kTile = 8;
  // From a tile's centre to its farthest pixel centre, plus the antialiased edge's half pixel.
  static constexpr float kTileReach = (kTile / 2.f - 0.5f) * 1.4143f + 0.5f;
};
