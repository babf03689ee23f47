/*
 * Draws the effect pictures in memory from signed distances and per-pixel shades. Each drawing
 * helper opens its own SpriteCanvas and paints back to front, so the order of its Fill and Glow
 * calls decides what covers what. The horizontal blast is drawn once and mirrored into the
 * vertical one. Make pairs the images with the names that main turns into file names, so a name
 * must not recur in another sprite group.
 */
#include "EffectSprites.h"

#include <cmath>

#include "Shapes.h"
#include "SpriteCanvas.h"

using engine::Color;
using engine::Image;
using engine::Vector2;
namespace M = engine::Mathf;

namespace {

const Color kWhite = Color::white();
const Color kHot = Color::Hex(0xFFF3B0);
const Color kFire = Color::Hex(0xFF9A2E);
const Color kEmber = Color::Hex(0xFF4D5E);

// A blast band, drawn horizontally: a white-hot middle line in a fiery glow that thins out
// toward both ends.
Image BlastBand(int length, int thickness) {
  SpriteCanvas c(length, thickness);
  const float mid = thickness / 2.f;
  // A constant distance of -1 puts every pixel inside, so the shade alone forms the band through
  // its alpha.
  c.Fill([](Vector2) { return -1.f; },
         [&](Vector2 p) {
           const float along = std::fabs(p.x - length / 2.f) / (length / 2.f);
           // Narrows the band to 0.45 of its half-height at the ends; staying above zero also
           // keeps the division below valid.
           const float reach = 1.f - 0.55f * along * along;
           const float d = std::fabs(p.y - mid) / (mid * reach);
           const float core = M::Clamp01(1.f - d / 0.32f);
           // The last factor holds the glow at full strength up to along = 0.75, then runs it to
           // zero at the ends. The core has no such fade, so the middle line stays opaque there.
           const float glow = std::pow(M::Clamp01(1.f - d), 1.1f) * M::Clamp01((1.f - along) * 4.f);
           Color col = SpriteCanvas::Mix(SpriteCanvas::Mix(kEmber, kFire, glow), kHot, core);
           col = SpriteCanvas::Mix(col, kWhite, core * core);
           return SpriteCanvas::WithAlpha(col, M::Clamp01(glow + core));
         });
  return c.image();
}

// Swaps the axes, so 512x128 becomes 128x512. This mirrors across the diagonal instead of
// rotating, which makes no difference to a symmetrical band.
Image Transposed(const Image& in) {
  Image out(in.height(), in.width());
  for (int y = 0; y < in.height(); ++y)
    for (int x = 0; x < in.width(); ++x) out.SetPixel(y, x, in.GetPixel(x, y));
  return out;
}

// The area blast: a round flash with rays.
Image AreaBurst() {
  constexpr int S = 256;
  SpriteCanvas c(S, S);
  const Vector2 m = c.centre();
  // The union of twelve strokes 30 degrees apart: the smallest distance wins. The long even rays
  // end at 122 + 6 = 128 pixels from the centre, just reaching the picture's edge, and their
  // starts at 30 lie under the disc of radius 58.
  auto rays = [&](Vector2 p) {
    float d = 1e9f;
    for (int i = 0; i < 12; ++i) {
      const float a = i * M::PI / 6;
      const Vector2 dir{std::cos(a), std::sin(a)};
      d = std::min(d, Shapes::Capsule(p, m + dir * 30.f, m + dir * (i % 2 ? 100.f : 122.f), i % 2 ? 4.f : 6.f));
    }
    return d;
  };
  c.Glow([&](Vector2 p) { return Shapes::Circle(p, m, 58); }, SpriteCanvas::WithAlpha(kFire, 0.9f), 60);
  c.Glow(rays, SpriteCanvas::WithAlpha(kHot, 0.7f), 10);
  c.Fill(rays, kHot);
  c.Fill([&](Vector2 p) { return Shapes::Circle(p, m, 58); },
         [&](Vector2 p) {
           return SpriteCanvas::Mix(kWhite, SpriteCanvas::WithAlpha(kFire, 0.8f),
                                    M::Clamp01(Vector2::Distance(p, m) / 58));
         });
  return c.image();
}

// The start flourish: a bright streak of light with a few sparkles along it.
Image Flourish() {
  constexpr int W = 512, H = 256;
  SpriteCanvas c(W, H);
  const Vector2 m = c.centre();
  const Color cyan = Color::Hex(0x7FD8FF), violet = Color::Hex(0xB48CFF);
  c.Fill([](Vector2) { return -1.f; },
         [&](Vector2 p) {
           const float along = (p.x - m.x) / (W / 2.f);
           // Bends the streak: y is 108 in the middle and 148 at the ends, as y grows downward.
           const float arc = m.y + 40.f * along * along - 20.f;
           const float d = std::fabs(p.y - arc) / (26.f * (1.f - 0.7f * std::fabs(along)));
           const float glow = std::pow(M::Clamp01(1.f - d), 2.f) * M::Clamp01((1.f - std::fabs(along)) * 3.f);
           const Color col = SpriteCanvas::Mix(SpriteCanvas::Mix(violet, cyan, along * 0.5f + 0.5f), kWhite,
                                               M::Clamp01(1.f - d / 0.25f));
           return SpriteCanvas::WithAlpha(col, glow);
         });
  const Vector2 sparkles[] = {{120, 118}, {210, 96}, {300, 100}, {390, 122}, {256, 92}};
  for (const Vector2 s : sparkles) {
    const auto star = Shapes::Star(s, 4, 22, 4);
    c.Glow([&](Vector2 p) { return Shapes::Polygon(p, star); }, SpriteCanvas::WithAlpha(cyan, 0.8f), 10);
    c.Fill([&](Vector2 p) { return Shapes::Polygon(p, star); }, kWhite);
  }
  return c.image();
}

Image StarIcon(bool lit) {
  constexpr int S = 128;
  SpriteCanvas c(S, S);
  const Vector2 m{S / 2.f, S / 2.f + 4};
  const auto star = Shapes::Star(m, 5, 54, 24);
  // Subtracting 4 grows the star and rounds its tips. The top then lies at 68 - 54 - 4 = 10, where
  // the gradient starts and where a glow of 10 just fits above it.
  auto shape = [&](Vector2 p) { return Shapes::Polygon(p, star) - 4; };
  if (lit) c.Glow(shape, Color::Hex(0xFFC61A, 0.8f), 10);
  // Three pixels larger than the body, which is drawn over it and leaves this colour as a border.
  c.Fill([&](Vector2 p) { return shape(p) - 3; }, Color::Hex(lit ? 0x8A4B00 : 0x10142E));
  c.Fill(shape, [&](Vector2 p) {
    const float t = M::Clamp01((p.y - 10) / (S - 20.f));
    return lit ? SpriteCanvas::Mix(Color::Hex(0xFFF2A0), Color::Hex(0xFFA81A), t)
               : SpriteCanvas::Mix(Color::Hex(0x3A4378), Color::Hex(0x232A55), t);
  });
  if (lit) {
    // A light spot on the upper arm.
    c.Fill(
        [&](Vector2 p) {
          return Shapes::Capsule(p, {m.x - 6, m.y - 30}, {m.x + 2, m.y - 40}, 5);
        },
        SpriteCanvas::WithAlpha(kWhite, 0.75f));
  }
  return c.image();
}

Image BarFrame() {
  constexpr int W = 512, H = 48;
  SpriteCanvas c(W, H);
  const Vector2 m = c.centre();
  c.Fill(
      [&](Vector2 p) {
        return Shapes::RoundedBox(p, m, {W / 2.f - 1, H / 2.f - 1}, H / 2.f - 1);
      },
      Color::Hex(0x6F8CFF, 0.7f));
  // Inset 3 pixels further than the first box, so that much of it remains as a rim.
  c.Fill(
      [&](Vector2 p) {
        return Shapes::RoundedBox(p, m, {W / 2.f - 4, H / 2.f - 4}, H / 2.f - 4);
      },
      Color::Hex(0x0E1330));
  return c.image();
}

Image BarFill() {
  constexpr int W = 512, H = 48;
  SpriteCanvas c(W, H);
  const Vector2 m = c.centre();
  // Inset 5 against the frame's 4: laid over the frame at the same size, the fill leaves a
  // one-pixel dark line inside the rim.
  c.Fill(
      [&](Vector2 p) {
        return Shapes::RoundedBox(p, m, {W / 2.f - 5, H / 2.f - 5}, H / 2.f - 5);
      },
      [&](Vector2 p) {
        const Color across = SpriteCanvas::Mix(Color::Hex(0xFF9A2E), Color::Hex(0xFFE97A), p.x / W);
        return SpriteCanvas::Mix(across, kWhite, M::Clamp01(1.f - (p.y - 6) / 12.f) * 0.45f);
      });
  return c.image();
}

}  // namespace

std::vector<NamedSprite> EffectSprites::Make() {
  const Image band = BlastBand(512, 128);
  return {{"blast_h", band},
          {"blast_v", Transposed(band)},
          {"blast_square", AreaBurst()},
          {"start_flourish", Flourish()},
          {"star_on", StarIcon(true)},
          {"star_off", StarIcon(false)},
          {"starbar_back", BarFrame()},
          {"starbar_fill", BarFill()}};
}
