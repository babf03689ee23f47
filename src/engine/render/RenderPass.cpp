#include "engine/render/RenderPass.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/BodyInterpolation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Turns v by degrees counter-clockwise in a y-up space.
Vector2 RotateCcw(Vector2 v, float degrees) {
  float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

RenderPass::RenderPass(RenderBackend& backend, FontLibrary& fonts, PixelRect picture, Vector2 cameraCenter,
                       float orthographicSize, TextureResolver resolve)
    : backend_(backend),
      fonts_(fonts),
      picture_(picture),
      center_(cameraCenter),
      pixelsPerUnit_(picture.height / (2.f * orthographicSize)),
      resolve_(std::move(resolve)) {}

RenderPass::RenderPass(const RenderPass& like, RenderBackend& backend)
    : backend_(backend),
      fonts_(like.fonts_),
      picture_(like.picture_),
      center_(like.center_),
      pixelsPerUnit_(like.pixelsPerUnit_),
      resolve_(like.resolve_) {}

float RenderPass::canvasScale() const { return RenderSystem::CanvasScaleIn(picture_); }

Vector2 RenderPass::WorldToScreen(Vector2 world) const {
  return {picture_.x + picture_.width * 0.5f + (world.x - center_.x) * pixelsPerUnit_,
          picture_.y + picture_.height * 0.5f - (world.y - center_.y) * pixelsPerUnit_};
}

Vector2 RenderPass::CanvasToScreen(Vector2 canvas) const { return RenderSystem::CanvasToScreenIn(picture_, canvas); }

PixelRect RenderPass::CanvasClip(const Rect& canvas) const {
  Vector2 topLeft = CanvasToScreen({canvas.x, canvas.y + canvas.height});
  float k = canvasScale();
  return {static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
          static_cast<int>(std::ceil(canvas.width * k)), static_cast<int>(std::ceil(canvas.height * k))};
}

Vector2 RenderPass::DrawPosition(const GameObject& object) {
  return Vector2(object.transform().position()) + BodyInterpolation::DrawOffset(object);
}

void RenderPass::DrawWorldSprite(const Sprite& sprite, Vector2 worldPos, Vector2 worldSize, float worldRotation,
                                 Color color, bool flipX, bool flipY) {
  // The pivot sits on worldPos; the quad's centre is offset from it, turned with the sprite.
  Vector2 pivotToCenter{(0.5f - sprite.pivot.x) * worldSize.x, (0.5f - sprite.pivot.y) * worldSize.y};
  Vector2 center = WorldToScreen(worldPos + RotateCcw(pivotToCenter, worldRotation));
  // A negative size (a mirrored transform) turns into a flip of the picture.
  if (worldSize.x < 0) flipX = !flipX;
  if (worldSize.y < 0) flipY = !flipY;
  Vector2 size{std::fabs(worldSize.x) * pixelsPerUnit_, std::fabs(worldSize.y) * pixelsPerUnit_};
  Rect uv{0, 0, 1, 1};
  if (flipX) uv = {1, uv.y, -1, uv.height};
  if (flipY) uv = {uv.x, 1, uv.width, -1};
  float borderPixels = sprite.pixelsPerUnit > 0 ? pixelsPerUnit_ / sprite.pixelsPerUnit : 1;
  DrawSpriteQuad(sprite, uv, center, size, worldRotation, color, borderPixels, std::nullopt);
}

void RenderPass::DrawSpriteQuad(const Sprite& sprite, const Rect& uvPart, Vector2 center, Vector2 size, float rotation,
                                Color color, float borderPixels, const std::optional<PixelRect>& clip) {
  QuadDraw q;
  q.rotation = rotation;
  q.color = color;
  q.clip = clip;
  if (!sprite.texture) {
    q.center = center;
    q.size = size;
    backend_.DrawQuad(q);
    CountDraw();
    return;
  }
  q.texture = Resolve(sprite.texture);
  Rect src = sprite.SourceRect();
  float tw = static_cast<float>(sprite.texture->width()), th = static_cast<float>(sprite.texture->height());
  // uvPart is relative to the sprite's rect; the backend wants texture coordinates.
  auto toTexture = [&](Rect part) {
    return Rect{(src.x + part.x * src.width) / tw, (src.y + part.y * src.height) / th, part.width * src.width / tw,
                part.height * src.height / th};
  };
  if (!sprite.border.any()) {
    q.center = center;
    q.size = size;
    q.uv = toTexture(uvPart);
    backend_.DrawQuad(q);
    CountDraw();
    return;
  }
  // Nine slices: columns and rows in output pixels and in sprite fractions (rows from the top).
  const SliceBorder& b = sprite.border;
  float xs[4] = {0, b.left * borderPixels, size.x - b.right * borderPixels, size.x};
  float ys[4] = {0, b.top * borderPixels, size.y - b.bottom * borderPixels, size.y};
  float us[4] = {0, b.left / src.width, 1 - b.right / src.width, 1};
  float vs[4] = {0, b.top / src.height, 1 - b.bottom / src.height, 1};
  // A box smaller than its borders squeezes the corners instead of turning them inside out.
  if (xs[1] > xs[2]) xs[1] = xs[2] = size.x * (b.left / (b.left + b.right));
  if (ys[1] > ys[2]) ys[1] = ys[2] = size.y * (b.top / (b.top + b.bottom));
  // Every cut on a whole output pixel: neighbouring slices then share each edge exactly, and the
  // software renderer's rounding leaves no seam of the background between them.
  if (rotation == 0) {
    const Vector2 corner = center - size / 2;
    for (int i = 0; i < 4; ++i) {
      xs[i] = std::round(corner.x + xs[i]) - corner.x;
      ys[i] = std::round(corner.y + ys[i]) - corner.y;
    }
  }
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
      if (w <= 0 || h <= 0) continue;
      // Offset of the slice's centre from the box centre, y down, turned with the box.
      Vector2 off{xs[col] + w / 2 - size.x / 2, ys[row] + h / 2 - size.y / 2};
      Vector2 turned = RotateCcw({off.x, -off.y}, rotation);
      q.center = center + Vector2{turned.x, -turned.y};
      q.size = {w, h};
      q.uv = toTexture({us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]});
      backend_.DrawQuad(q);
      CountDraw();
    }
  }
}

}  // namespace engine
