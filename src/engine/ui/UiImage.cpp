/*
 * Turns a picture into draw calls. Submit shrinks the element's rect to the drawn rect, then picks
 * one of two paths: a partial radial fill becomes a fan of triangles around the centre, while the
 * rest goes to SubmitQuad, cropped when a bar is partly filled. The quad path borrows a generated
 * rounded panel when there is no sprite. Geometry stays in local units with y up until
 * frame.toCanvas and pixelsPerUnit take it to pixels, but texture coordinates count from the
 * top-left, so both paths flip the vertical direction.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Texture coordinates (0..1 of the texture, top-left origin) of a point of the drawn rect.
Vector2 TextureUv(const Sprite& sprite, const Rect& r, Vector2 p) {
  // Without a sprite there is no texture size to divide by, so each vertex gets the same
  // coordinate.
  if (!sprite) return {0, 0};
  Rect src = sprite.SourceRect();
  // The rect's top edge gives v = 0 and its bottom edge v = 1. Both sides of r must be non-zero,
  // which Submit checks before it draws.
  float u = (p.x - r.x) / r.width, v = 1 - (p.y - r.y) / r.height;
  return {(src.x + u * src.width) / sprite.texture->width(), (src.y + v * src.height) / sprite.texture->height()};
}

// Degrees counter-clockwise from the positive x axis, as the cosine and sine in BoundaryPoint
// expect.
float OriginAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
    case FillOrigin::Bottom: return 270;
  }
  return 0;
}

// Where the ray from the rect's centre at this angle leaves the rect.
Vector2 BoundaryPoint(const Rect& r, float degrees) {
  float a = degrees * Mathf::Deg2Rad;
  Vector2 d{std::cos(a), std::sin(a)};
  float hw = r.width / 2, hh = r.height / 2;
  // Distances along d to the vertical and the horizontal side; the nearer one is hit first. In a
  // 200 by 100 rect at 45 degrees, tx is about 141 and ty about 71, so the point lies 50 right of
  // and 50 above the centre. A ray parallel to a side gets 1e30 and so loses the min.
  float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
  float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
  return r.center() + d * std::min(tx, ty);
}

}  // namespace

void UiImage::SetNativeSize() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt || !sprite) return;
  Rect src = sprite.SourceRect();
  rt->SetSizeDelta({src.width, src.height});
}

Rect UiImage::DrawnRect(const Rect& r) const {
  if (!preserveAspect || !sprite) return r;
  Rect src = sprite.SourceRect();
  if (src.width <= 0 || src.height <= 0 || r.width <= 0 || r.height <= 0) return r;
  // The smaller ratio fits both sides: a 100 by 50 sprite in a 200 by 200 rect gets min(2, 4) = 2
  // and is drawn 200 by 100, with 50 units free above and below.
  float scale = std::min(r.width / src.width, r.height / src.height);
  float w = src.width * scale, h = src.height * scale;
  return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

void UiImage::Submit(UiDrawContext& context, const UiFrame& frame) {
  float fill = Mathf::Clamp01(fillAmount);
  Rect r = DrawnRect(frame.localRect);
  if (fill <= 0 || r.width <= 0 || r.height <= 0) return;
  if (fill < 1 && fillMethod == FillMethod::Radial360) return SubmitRadial(context, frame, r);
  float borderScale = sprite.pixelsPerUnit > 0 ? kReferencePixelsPerUnit / sprite.pixelsPerUnit : 1;
  // PanelSprite may overwrite borderScale through its reference, so it has to run before SubmitBar
  // is given the value.
  Sprite s = sprite ? sprite : PanelSprite(context, frame, r, borderScale);
  SubmitBar(context, frame, r, s, borderScale);
}

void UiImage::SubmitBar(UiDrawContext& context, const UiFrame& frame, const Rect& r, const Sprite& s,
                        float borderScale) {
  float fill = Mathf::Clamp01(fillAmount);
  Rect part = r;
  Rect uv{0, 0, 1, 1};  // of the sprite, from its top-left
  if (fill < 1) {
    bool horizontal = fillMethod == FillMethod::Horizontal;
    if (horizontal) {
      part.width = r.width * fill;
      if (fillOrigin == FillOrigin::Right) part.x = r.x + r.width - part.width;
      // Crops the picture instead of squeezing it: a fill of 0.25 from the right covers the right
      // quarter of the rect and shows the sprite from 0.75 on.
      uv = {fillOrigin == FillOrigin::Right ? 1 - fill : 0, 0, fill, 1};
    } else {
      part.height = r.height * fill;
      if (fillOrigin == FillOrigin::Top) part.y = r.y + r.height - part.height;
      // A bar growing from the bottom shows the sprite's last rows, so a fill of 0.25 starts at
      // 0.75 from the top.
      uv = {0, fillOrigin == FillOrigin::Top ? 0 : 1 - fill, 1, fill};
    }
    // A sliced picture (a rounded bar) keeps its ends: it is drawn whole at the filled size.
    if (s.border.any()) uv = {0, 0, 1, 1};
  }
  SubmitQuad(context, frame, part, s, uv, DrawColor(context), borderScale);
}

void UiImage::SubmitRadial(UiDrawContext& context, const UiFrame& frame, const Rect& r) {
  float fill = Mathf::Clamp01(fillAmount);
  float start = OriginAngle(fillOrigin);
  // The sign holds the direction, and dividing by sweep below makes progress run from 0 to 1
  // either way. It is not zero, because Submit returns on an empty fill.
  float sweep = (fillClockwise ? -360.f : 360.f) * fill;
  // The rim is straight between corners, so the start, the corners passed and the end suffice.
  std::vector<float> angles{start};
  float cornerAngle = std::atan2(r.height, r.width) * Mathf::Rad2Deg;
  std::vector<float> corners{cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
  // A sweep can reach down towards -360 or up towards 630, so each corner is also tried one turn
  // lower and higher. On a square, half a clockwise fill from the top runs from 90 to -90 and
  // passes 45 and -45, the latter being 315 less a turn.
  for (int turn = -1; turn <= 1; ++turn) {
    for (float c : corners) {
      float a = c + 360.f * turn;
      float t = (a - start) / sweep;  // how far along the sweep this corner lies
      if (t > 0 && t < 1) angles.push_back(a);
    }
  }
  // Ordered by progress, not by angle, since a clockwise sweep meets the angles in falling order.
  std::sort(angles.begin() + 1, angles.end(),
            [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
  angles.push_back(start + sweep);

  const float k = context.pixelsPerUnit;
  Color color = DrawColor(context);
  auto vertex = [&](Vector2 local) {
    return Vertex{frame.toCanvas.Apply(local) * k, color, TextureUv(sprite, r, local)};
  };
  ScreenTriangles tris;
  tris.texture = sprite.texture;
  tris.clip = context.PictureClip();
  tris.order = context.NextOrder();
  Vertex center = vertex(r.center());
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    tris.vertices.push_back(center);
    tris.vertices.push_back(vertex(BoundaryPoint(r, angles[i])));
    tris.vertices.push_back(vertex(BoundaryPoint(r, angles[i + 1])));
  }
  context.system.SubmitScreenTriangles(std::move(tris));
}

Sprite UiImage::PanelSprite(UiDrawContext& context, const UiFrame& frame, const Rect& r, float& borderScale) const {
  if (cornerRadius <= 0) return {};
  // Corners are drawn at twice the picture's pixels so they stay smooth on large windows.
  float scale = std::min(frame.toCanvas.scaleX(), frame.toCanvas.scaleY());
  // A radius above half the shorter side would make opposite corners overlap.
  float radius = std::min(cornerRadius, std::min(r.width, r.height) / 2);
  int texRadius = std::max(1, static_cast<int>(std::lround(radius * context.pixelsPerUnit * 2)));
  std::string name = "ui/panel/" + std::to_string(texRadius);
  // The border set below takes texRadius + 1 pixels at each end, which leaves a middle 2 pixels
  // wide to stretch.
  const int side = 2 * texRadius + 4;
  Sprite s = Sprite::Whole(context.system.PaintedTexture(name, {side, side}, [side, texRadius] {
    return ProceduralTextures::FlatRoundedRect(side, side, static_cast<float>(texRadius), Color::white());
  }));
  float b = static_cast<float>(texRadius + 1);
  s.border = {b, b, b, b};
  borderScale = 0.5f * scale;
  return s;
}

}  // namespace engine
