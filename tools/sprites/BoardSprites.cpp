#include "BoardSprites.h"

#include <string>

#include "Shapes.h"
#include "SpriteCanvas.h"
#include "content/PlayPalette.h"
#include "engine/render/ProceduralTextures.h"

using engine::Color;
using engine::Image;
using engine::ProceduralTextures;
using engine::Vector2;

namespace {

constexpr int S = BoardSprites::kBrick;
constexpr float kCorner = S * 0.12f;
constexpr float kTriangleCorner = S * 0.07f;
const Color kWhite = Color::white();
const Color kInk = Color::Hex(0x141833);

// A brick with a thin light rim along its top edge on top of the shared brick material.
Image Square(Color fill) {
  SpriteCanvas c(ProceduralTextures::RoundedRect(S, S, kCorner, fill, 0.38f, 0.32f));
  const Vector2 mid = c.centre();
  c.Fill(
      [&](Vector2 p) {
        return Shapes::RoundedBox(p, {mid.x, mid.y - 1.5f}, {S / 2.f - 5, S / 2.f - 6.5f}, kCorner - 4);
      },
      [&](Vector2 p) {
        // Only a two-pixel line just inside the top edge shows.
        const float edge = -Shapes::RoundedBox(p, {mid.x, mid.y - 1.5f}, {S / 2.f - 5, S / 2.f - 6.5f}, kCorner - 4);
        const float top = engine::Mathf::Clamp01(1.f - (p.y - 6) / (S * 0.35f));
        return SpriteCanvas::WithAlpha(kWhite, edge < 2.5f ? 0.35f * top : 0.f);
      });
  return c.image();
}

// The shape of a triangle form, taken from the lower-left triangle by mirroring.
Image TriangleMask(bool flipX, bool flipY) {
  const Image base = ProceduralTextures::Triangle(S, kTriangleCorner, kWhite, 0, 0);
  Image out(S, S, Color{1, 1, 1, 0});
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) out.SetPixel(x, y, base.GetPixel(flipX ? S - 1 - x : x, flipY ? S - 1 - y : y));
  return out;
}

// The brick material of a square cut to a triangle form, so that the light stays on top.
Image Triangle(Color fill, const Image& mask) {
  Image out = ProceduralTextures::RoundedRect(S, S, 0, fill, 0.38f, 0.32f);
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) {
      Color c = out.GetPixel(x, y);
      c.a *= mask.GetPixel(x, y).a;
      out.SetPixel(x, y, c);
    }
  return out;
}

// The second, inner border of a double-strength square: a bright line with a dark line inside.
Image DoubleBorder() {
  SpriteCanvas c(S, S);
  const Vector2 mid = c.centre();
  const float inset = S * 0.13f;
  auto box = [&](Vector2 p, float grow) {
    return Shapes::RoundedBox(p, mid, {S / 2.f - inset + grow, S / 2.f - inset + grow}, kCorner * 0.7f + grow);
  };
  c.Fill([&](Vector2 p) { return std::fabs(box(p, -3.5f)) - 2.5f; }, SpriteCanvas::WithAlpha(kInk, 0.45f));
  c.Glow([&](Vector2 p) { return std::fabs(box(p, 0)) - 3.5f; }, SpriteCanvas::WithAlpha(kWhite, 0.5f), 5);
  c.Fill([&](Vector2 p) { return std::fabs(box(p, 0)) - 3.5f; }, SpriteCanvas::WithAlpha(kWhite, 0.95f));
  return c.image();
}

// A mark drawn in white with a dark edge and a soft glow, over the brick's colour.
void Mark(SpriteCanvas& c, const SpriteCanvas::Distance& shape) {
  c.Glow(shape, SpriteCanvas::WithAlpha(kWhite, 0.55f), 10);
  c.Fill([&](Vector2 p) { return shape(p) - 3; }, SpriteCanvas::WithAlpha(kInk, 0.5f));
  c.Fill(shape, SpriteCanvas::WithAlpha(kWhite, 0.92f));
}

// An arrow from a point just outside the number's window out to its tip near the brick's edge.
float HalfArrow(Vector2 p, Vector2 from, Vector2 tip) {
  const Vector2 dir = (tip - from).normalized();
  const Vector2 side{-dir.y, dir.x};
  const float head = S * 0.12f;
  const Vector2 back = tip - dir * head;
  const float shaft = Shapes::Capsule(p, from, back + dir * head * 0.3f, S * 0.035f);
  return std::min(shaft, Shapes::Polygon(p, {tip, back + side * head * 0.8f, back - side * head * 0.8f}) - 2);
}

// The blast's line as two arrows pointing out of the brick, one each side of the number's window
// (the number stays clear of every mark, glow included). along is 1 for the horizontal line.
float BlastArrows(Vector2 p, Vector2 m, Vector2 along) {
  const float margin = S * 0.035f + 11;
  const float start = along.x != 0 ? S * PlayPalette::kNumberWindowWidth / 2 + margin
                                   : S * PlayPalette::kNumberWindowHeight / 2 + margin;
  const float reach = S * 0.44f;
  return std::min(HalfArrow(p, m + along * start, m + along * reach),
                  HalfArrow(p, m - along * start, m - along * reach));
}

Image BombMark(int kind) {
  SpriteCanvas c(S, S);
  const Vector2 m = c.centre();
  const Vector2 across{1, 0}, down{0, 1};
  switch (kind) {
    case 0: Mark(c, [&](Vector2 p) { return BlastArrows(p, m, across); }); break;
    case 1: Mark(c, [&](Vector2 p) { return BlastArrows(p, m, down); }); break;
    case 2: Mark(c, [&](Vector2 p) { return std::min(BlastArrows(p, m, across), BlastArrows(p, m, down)); }); break;
    default:
      // The area blast: a burst of eight rays around the number's window.
      Mark(c, [&](Vector2 p) {
        float d = 1e9f;
        for (int i = 0; i < 8; ++i) {
          const float a = i * engine::Mathf::PI / 4 + engine::Mathf::PI / 8;
          const Vector2 dir{std::cos(a), std::sin(a)};
          d = std::min(d, Shapes::Capsule(p, m + dir * (S * 0.36f), m + dir * (S * 0.46f), S * 0.028f));
        }
        return d;
      });
      break;
  }
  return c.image();
}

// A white outline flash of a shape, bright at the edge and clear in the middle.
Image Flash(const SpriteCanvas::Distance& shape) {
  SpriteCanvas c(S, S);
  c.Fill(shape, [&](Vector2 p) {
    const float depth = engine::Mathf::Clamp01(-shape(p) / (S * 0.22f));
    return SpriteCanvas::WithAlpha(kWhite, 0.95f - 0.45f * depth);
  });
  return c.image();
}

// The corners of the triangle forms bl, br, tl, tr in image space (y down).
std::vector<Vector2> TriangleCorners(int form) {
  const float lo = 1, hi = S - 1.f;
  switch (form) {
    case 0: return {{lo, lo}, {lo, hi}, {hi, hi}};
    case 1: return {{hi, lo}, {hi, hi}, {lo, hi}};
    case 2: return {{lo, lo}, {hi, lo}, {lo, hi}};
    default: return {{lo, lo}, {hi, lo}, {hi, hi}};
  }
}

Image Fragment() {
  SpriteCanvas c(48, 48);
  const std::vector<Vector2> shard{{10, 6}, {42, 14}, {36, 40}, {6, 34}};
  c.Fill([&](Vector2 p) { return Shapes::Polygon(p, shard) - 2; },
         [](Vector2 p) { return SpriteCanvas::Mix(kWhite, Color::Hex(0xC8CCDA), engine::Mathf::Clamp01(p.y / 48)); });
  return c.image();
}

}  // namespace

std::vector<NamedSprite> BoardSprites::Make() {
  std::vector<NamedSprite> out;
  const char* forms[4] = {"bl", "br", "tl", "tr"};
  Image masks[4] = {TriangleMask(false, false), TriangleMask(true, false), TriangleMask(false, true),
                    TriangleMask(true, true)};
  for (int i = 0; i < 8; ++i) {
    const Color fill = PlayPalette::Brick(i);
    const std::string colour = PlayPalette::kBrickNames[i];
    out.push_back({"brick_" + colour, Square(fill)});
    for (int f = 0; f < 4; ++f)
      out.push_back({std::string("tri_") + forms[f] + "_" + colour, Triangle(fill, masks[f])});
  }
  out.push_back({"brick_border", DoubleBorder()});
  const char* bombs[4] = {"bomb_h", "bomb_v", "bomb_cross", "bomb_square"};
  for (int k = 0; k < 4; ++k) out.push_back({bombs[k], BombMark(k)});
  const Vector2 m{S / 2.f, S / 2.f};
  out.push_back({"flash_square", Flash([&](Vector2 p) {
                   return Shapes::RoundedBox(p, m, {S / 2.f - 1, S / 2.f - 1}, kCorner);
                 })});
  for (int f = 0; f < 4; ++f) {
    const std::vector<Vector2> corners = TriangleCorners(f);
    out.push_back(
        {std::string("flash_tri_") + forms[f], Flash([&](Vector2 p) { return Shapes::Polygon(p, corners); })});
  }
  out.push_back({"fragment", Fragment()});
  return out;
}
