#pragma once
// What the UI submits to the screen pass, in canvas reference pixels: the canvas is 1080 x 1920,
// origin at the bottom-left of the 9:16 picture, y up. RenderSystem scales it onto the letterboxed
// picture and draws the submissions after the world, in ascending order, ties in submission order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenSource.h"
#include "engine/render/Sprite.h"

namespace engine {

/// An image: a sprite (or a plain colour without one) stretched over rect.
struct ScreenQuad {
  Rect rect;                  // canvas pixels, lower-left corner and size
  float rotation = 0;         // degrees counter-clockwise about pivot
  Vector2 pivot{0.5f, 0.5f};  // in rect, (0,0) lower-left
  Sprite sprite;              // whole texture when sprite.rect is empty; nine-sliced when
                              // sprite.border is set (borders scaled by borderScale)
  float borderScale = 1;      // canvas pixels per texture pixel of the slice borders
  Color color = Color::white();
  Rect uv{0, 0, 1, 1};       // part of the sprite shown, 0..1 from its top-left (fill amounts)
  std::optional<Rect> clip;  // canvas pixels; nothing outside is drawn
  int64_t order = 0;
};

/// Triangles in canvas pixels (radial fills, custom shapes); uv as in Vertex.
struct ScreenTriangles {
  const Texture* texture = nullptr;
  std::vector<Vertex> vertices;  // positions in canvas pixels, consecutive triples
  std::optional<Rect> clip;
  int64_t order = 0;
};

/// Text laid out inside a box: aligned horizontally by align and vertically by verticalAlign
/// (0 bottom, 0.5 middle, 1 top); wrapped at the box width when wrap is set.
struct ScreenText {
  std::string text;     // UTF-8
  Rect box;             // canvas pixels
  float fontSize = 40;  // canvas pixels per em
  FontWeight weight = FontWeight::Regular;
  Color color = Color::white();
  float outlineWidth = 0;  // canvas pixels
  Color outlineColor = Color::black();
  TextAlign align = TextAlign::Center;
  float verticalAlign = 0.5f;
  bool wrap = false;
  float rotation = 0;  // degrees counter-clockwise about the box centre
  std::optional<Rect> clip;
  int64_t order = 0;
};

}  // namespace engine
