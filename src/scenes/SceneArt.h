#pragma once
// The drawing tools of the scenes' own pictures (level, end panels, boosters, demo): a texture
// drawn once per run and cached in the RenderSystem under its name, shapes filled from a signed
// distance with an antialiased edge, and the distances of the usual shapes. Stateless.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

class SceneArt {
 public:
  /// The named texture at pixelsPerUnit, drawn by make() the first time it is asked for; empty
  /// without a RenderSystem.
  template <class Make>
  static engine::Sprite Cached(float pixelsPerUnit, const std::string& name, Make make) {
    auto* render = engine::RenderSystem::Active();
    if (!render) return {};
    engine::Texture* texture = render->FindTexture(name);
    if (!texture) texture = render->CreateTexture(name, make());
    return engine::Sprite::Whole(texture, pixelsPerUnit);
  }

  /// Fills a shape given by its signed distance (pixels, negative inside), with a one-pixel
  /// antialiased edge.
  template <class Distance>
  static void Fill(engine::Image& image, engine::Color color, Distance distance) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const float c = engine::ProceduralTextures::Coverage(distance(engine::Vector2{x + 0.5f, y + 0.5f}));
        if (c > 0) image.BlendPixel(x, y, {color.r, color.g, color.b, color.a * c});
      }
  }

  /// Distance from p to the segment ab.
  static float SegmentDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);
  /// Signed distance from p to the disc (negative inside).
  static float DiscDistance(engine::Vector2 p, engine::Vector2 centre, float radius);
};
