#pragma once
// One drawing of the frame into one backend: the camera's mapping from world units to the
// picture, the canvas mapping, and the textures of that backend. RenderSystem makes one per
// frame (and one for an offscreen screenshot); renderers draw through it.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace engine {

class GameObject;
class Texture;

class RenderPass {
 public:
  using TextureResolver = std::function<TextureId(const Texture*)>;

  RenderPass(RenderBackend& backend, FontLibrary& fonts, PixelRect picture, Vector2 cameraCenter,
             float orthographicSize, TextureResolver resolve);
  /// The same mapping and textures, drawing into another backend (a recording of the draws).
  RenderPass(const RenderPass& like, RenderBackend& backend);

  RenderBackend& backend() { return backend_; }
  FontLibrary& fonts() { return fonts_; }
  PixelRect picture() const { return picture_; }
  /// Output pixels per world unit.
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  /// Output pixels per canvas pixel.
  float canvasScale() const;
  TextureId Resolve(const Texture* texture) const { return texture ? resolve_(texture) : 0; }

  Vector2 WorldToScreen(Vector2 world) const;
  Vector2 CanvasToScreen(Vector2 canvas) const;
  /// A canvas rect (lower-left origin) as an output-pixel clip rect.
  PixelRect CanvasClip(const Rect& canvas) const;

  /// Where an object is drawn: its world position, moved by its physics body's interpolation
  /// when the object or one of its parents has a body.
  static Vector2 DrawPosition(const GameObject& object);

  /// A sprite (or a plain quad without texture) of worldSize centred by the sprite's pivot at
  /// worldPos, turned by worldRotation degrees; flips mirror it.
  void DrawWorldSprite(const Sprite& sprite, Vector2 worldPos, Vector2 worldSize, float worldRotation, Color color,
                       bool flipX, bool flipY);
  /// A quad in output pixels with a sprite, nine-sliced when the sprite has borders
  /// (borderPixels: output pixels per texture pixel of the borders).
  void DrawSpriteQuad(const Sprite& sprite, const Rect& uvPart, Vector2 center, Vector2 size, float rotation,
                      Color color, float borderPixels, const std::optional<PixelRect>& clip);

  /// Counts every backend call made through this pass.
  int drawCount() const { return draws_; }
  void CountDraw(int n = 1) { draws_ += n; }

 private:
  RenderBackend& backend_;
  FontLibrary& fonts_;
  PixelRect picture_;
  Vector2 center_;
  float pixelsPerUnit_;
  TextureResolver resolve_;
  int draws_ = 0;
};

}  // namespace engine
