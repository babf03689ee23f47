/*
 * Draws the pickup pictures, their beams and the burst, each on its own canvas, with glows laid
 * down before the solid shapes that cover them. One Laser routine serves all three emitters and
 * differs only in which pairs of arrows it adds. The beam is drawn horizontally and its axes are
 * swapped for the vertical one. Make collects the images under the names they are saved by.
 */
#include "PickupSprites.h"

#include <cmath>

#include "Shapes.h"
#include "SpriteCanvas.h"

using engine::Color;
using engine::Image;
using engine::Vector2;

namespace {

// Most measures below are fractions of this side and follow a change of kPickup, but some line
// widths and glows are fixed in pixels and do not.
constexpr int S = PickupSprites::kPickup;
const Color kWhite = Color::white();
const Color kLaserGlow = Color::Hex(0x39E6FF);
const Color kLaserCore = Color::Hex(0xD9FBFF);
const Color kNight = Color::Hex(0x121735);

// A glowing emitter: a dark disc with a bright rim, a hot core and arrows along its beams.
Image Laser(bool horizontal, bool vertical) {
  SpriteCanvas c(S, S);
  const Vector2 m = c.centre();
  const float r = S * 0.3f;
  c.Glow([&](Vector2 p) { return Shapes::Circle(p, m, r); }, SpriteCanvas::WithAlpha(kLaserGlow, 0.7f), S * 0.17f);
  c.Fill([&](Vector2 p) { return Shapes::Circle(p, m, r); },
         [&](Vector2 p) { return SpriteCanvas::Mix(Color::Hex(0x27306A), kNight, engine::Mathf::Clamp01(p.y / S)); });
  // Spans 4 pixels to either side of r - 3, so it reaches one pixel past the disc and hides its
  // edge.
  c.Fill([&](Vector2 p) { return Shapes::Ring(p, m, r - 3, 4); }, kLaserGlow);
  // The arrows that show where the beams go.
  const float reach = S * 0.46f, head = S * 0.12f;
  // Distance to the nearest requested arrow. The tips lie at 0.46 S = 79 pixels from the centre
  // and the bases at 0.34 S = 58, clear of the disc's 52. With neither direction set, d keeps its
  // huge start value and no arrow appears.
  auto arrows = [&](Vector2 p) {
    float d = 1e9f;
    auto add = [&](Vector2 dir) {
      const Vector2 side{-dir.y, dir.x};
      const Vector2 tip = m + dir * reach;
      d = std::min(
          d, Shapes::Polygon(p, {tip, tip - dir * head + side * head * 0.7f, tip - dir * head - side * head * 0.7f}));
    };
    if (horizontal) {
      add({1, 0});
      add({-1, 0});
    }
    if (vertical) {
      add({0, 1});
      add({0, -1});
    }
    return d;
  };
  c.Glow(arrows, SpriteCanvas::WithAlpha(kLaserGlow, 0.8f), 8);
  c.Fill(arrows, kLaserCore);
  c.Glow([&](Vector2 p) { return Shapes::Circle(p, m, r * 0.38f); }, SpriteCanvas::WithAlpha(kLaserGlow, 0.9f),
         r * 0.5f);
  c.Fill([&](Vector2 p) { return Shapes::Circle(p, m, r * 0.38f); }, kLaserCore);
  return c.image();
}

// A beam across its length: a white-hot core inside a cyan glow, drawn horizontally.
Image Beam(int length, int thickness) {
  SpriteCanvas c(length, thickness);
  const float mid = thickness / 2.f;
  // The shade ignores p.x, so all columns are alike and the beam can be stretched or repeated
  // lengthwise without a seam.
  c.Fill([&](Vector2) { return -1.f; },
         [&](Vector2 p) {
           const float d = std::fabs(p.y - mid) / mid;
           const float core = engine::Mathf::Clamp01(1.f - d / 0.18f);
           const float glow = std::pow(engine::Mathf::Clamp01(1.f - d), 2.2f);
           Color col = SpriteCanvas::Mix(kLaserGlow, kWhite, core);
           return SpriteCanvas::WithAlpha(col, engine::Mathf::Clamp01(glow * 0.85f + core));
         });
  return c.image();
}

// Pixel (x, y) moves to (y, x), so the output must be created with width and height exchanged:
// 256x64 becomes 64x256.
Image Transposed(const Image& in) {
  Image out(in.height(), in.width());
  for (int y = 0; y < in.height(); ++y)
    for (int x = 0; x < in.width(); ++x) out.SetPixel(y, x, in.GetPixel(x, y));
  return out;
}

// Four curved blades around a hub, in the spinner's magenta and violet.
Image Vane() {
  SpriteCanvas c(S, S);
  const Vector2 m = c.centre();
  const Color tip = Color::Hex(0xFF5CF0), root = Color::Hex(0x8A4DFF);
  // Each blade is a stroke that sweeps out along a spiral and thins toward its tip.
  auto blades = [&](Vector2 p) {
    float d = 1e9f;
    constexpr int kSteps = 10;
    for (int i = 0; i < 4; ++i) {
      Vector2 last;
      for (int k = 0; k <= kSteps; ++k) {
        const float t = static_cast<float>(k) / kSteps;
        // Blades start a quarter turn apart, and each sweeps 1.4 radians (about 80 degrees) while
        // its radius grows from 0.1 S to 0.4 S. With y pointing down, a growing angle turns
        // clockwise on screen.
        const float a = i * engine::Mathf::PI / 2 + t * 1.4f;
        const float r = S * (0.1f + 0.3f * t);
        const Vector2 at{m.x + r * std::cos(a), m.y + r * std::sin(a)};
        // The first point only sets last, as a segment needs two ends. The half width shrinks from
        // about 13.6 pixels on the first segment to 4.3 on the last.
        if (k > 0) d = std::min(d, Shapes::Capsule(p, last, at, S * (0.085f - 0.06f * t)));
        last = at;
      }
    }
    return d;
  };
  c.Glow(blades, SpriteCanvas::WithAlpha(tip, 0.6f), S * 0.08f);
  c.Fill(blades, [&](Vector2 p) {
    return SpriteCanvas::Mix(root, tip, engine::Mathf::Clamp01(Vector2::Distance(p, m) / (S * 0.42f)));
  });
  // Drawn after the blades so that the hub covers their roots, which begin at this same radius.
  c.Fill([&](Vector2 p) { return Shapes::Circle(p, m, S * 0.1f); }, Color::Hex(0x2A1F5C));
  c.Fill([&](Vector2 p) { return Shapes::Ring(p, m, S * 0.1f, 3); }, kWhite);
  return c.image();
}

// The extra-ball pickup: a bright green ring with a dark inside that makes its "+N" readable.
Image PlusRing() {
  SpriteCanvas c(S, S);
  const Vector2 m = c.centre();
  const Color green = Color::Hex(0x4DFF9A);
  const float r = S * 0.34f;
  // A ring's distance is positive in its hole too, so this halo spreads inward as well as outward.
  // Outward it ends at 58.5 + 6 + 20.6 = 85.1 pixels, just within the half side of 86.
  c.Glow([&](Vector2 p) { return Shapes::Ring(p, m, r, 6); }, SpriteCanvas::WithAlpha(green, 0.8f), S * 0.12f);
  // Dims the inward halo. Its radius runs 2 pixels under the ring's inner edge, so no gap shows
  // between them.
  c.Fill([&](Vector2 p) { return Shapes::Circle(p, m, r - 4); }, SpriteCanvas::WithAlpha(kNight, 0.75f));
  c.Fill([&](Vector2 p) { return Shapes::Ring(p, m, r, 6); },
         [&](Vector2 p) { return SpriteCanvas::Mix(Color::Hex(0xC8FFE0), green, engine::Mathf::Clamp01(p.y / S)); });
  return c.image();
}

Image BurstRing() {
  SpriteCanvas c(128, 128);
  const Vector2 m = c.centre();
  const Color green = Color::Hex(0x7DFFB8);
  // The halo ends at 44 + 3 + 14 = 61 pixels from the centre, inside the half side of 64.
  c.Glow([&](Vector2 p) { return Shapes::Ring(p, m, 44, 3); }, SpriteCanvas::WithAlpha(green, 0.8f), 14);
  c.Fill([&](Vector2 p) { return Shapes::Ring(p, m, 44, 3); }, kWhite);
  return c.image();
}

}  // namespace

std::vector<NamedSprite> PickupSprites::Make() {
  const Image beam = Beam(256, 64);
  return {{"laser_h", Laser(true, false)},    {"laser_v", Laser(false, true)},
          {"laser_cross", Laser(true, true)}, {"beam_h", beam},
          {"beam_v", Transposed(beam)},       {"xoay", Vane()},
          {"plusball_ring", PlusRing()},      {"burst_ring", BurstRing()}};
}
