#include "BallSprites.h"

#include <cmath>
#include <functional>
#include <string>

#include "Shapes.h"
#include "SpriteCanvas.h"

using engine::Color;
using engine::Image;
using engine::Vector2;
namespace M = engine::Mathf;

namespace {

constexpr int S = BallSprites::kBall;
constexpr float kRadius = BallSprites::kDisc / 2.f;
const Color kWhite = Color::white();

// The colour of a skin at a point of its disc, u and v from -1 to 1 (v down).
using Pattern = std::function<Color(float u, float v)>;

struct Skin {
  Pattern pattern;
  Color glow;
  float shine = 0.55f;  // strength of the light spot at the upper left
};

Color Hex(unsigned rgb) { return Color::Hex(rgb); }
Color Mix(Color a, Color b, float t) { return SpriteCanvas::Mix(a, b, M::Clamp01(t)); }
float Band(float x, float centre, float half) { return M::Clamp01(1.f - std::fabs(x - centre) / half); }

Image Ball(const Skin& skin, float scale) {
  SpriteCanvas c(S, S, scale);
  const Vector2 m = c.centre();
  auto disc = [&](Vector2 p) { return Shapes::Circle(p, m, kRadius); };
  c.Glow(disc, skin.glow, (S - BallSprites::kDisc) / 2.f - 1);
  c.Fill(disc, [&](Vector2 p) {
    const float u = (p.x - m.x) / kRadius, v = (p.y - m.y) / kRadius;
    Color col = skin.pattern(u, v);
    // A round body: darker toward the lower right rim, a soft light spot at the upper left.
    const float rim = M::Clamp01((std::sqrt(u * u + v * v) - 0.55f) / 0.45f);
    const float lower = M::Clamp01((u + v) * 0.5f + 0.3f);
    col = Mix(col, Color{col.r * 0.55f, col.g * 0.55f, col.b * 0.6f, 1}, rim * lower * 0.8f);
    const float spot = std::exp(-((u + 0.38f) * (u + 0.38f) + (v + 0.42f) * (v + 0.42f)) / 0.06f);
    return Mix(col, kWhite, spot * skin.shine);
  });
  return c.image();
}

std::vector<Skin> Skins() {
  return {
      // 1 Classic: white with a cool glow.
      {[](float, float v) { return Mix(Hex(0xFFFFFF), Hex(0xDDE6FF), v * 0.5f + 0.5f); }, Color::Hex(0xA8C8FF, 0.9f)},
      // 2 Ocean: deep blue with a bright wave ring.
      {[](float u, float v) {
         const float r = std::sqrt(u * u + v * v) + 0.06f * std::sin(std::atan2(v, u) * 6);
         return Mix(Mix(Hex(0x1C6BFF), Hex(0x0A2E8C), r), Hex(0x7FE3FF), Band(r, 0.62f, 0.1f));
       },
       Color::Hex(0x3D8BFF, 0.9f)},
      // 3 Lime: bright green with citrus segments.
      {[](float u, float v) {
         const float a = std::atan2(v, u), r = std::sqrt(u * u + v * v);
         const float seam = Band(std::fabs(std::sin(a * 4)), 0, 0.18f) * M::Clamp01((r - 0.15f) * 3);
         return Mix(Mix(Hex(0xB8FF4D), Hex(0x4CC21A), r), Hex(0xF4FFD0), std::max(seam, Band(r, 0.9f, 0.08f)));
       },
       Color::Hex(0x9CFF3D, 0.85f)},
      // 4 Sunset: orange to pink.
      {[](float u, float v) { return Mix(Hex(0xFFB22E), Hex(0xFF3D9A), (v - u * 0.3f) * 0.5f + 0.5f); },
       Color::Hex(0xFF7A5C, 0.9f)},
      // 5 Berry: purple with small seeds.
      {[](float u, float v) {
         Color col = Mix(Hex(0xB45CFF), Hex(0x5A1F9E), std::sqrt(u * u + v * v));
         const float su = u * 3.2f, sv = v * 3.2f + 0.5f * std::floor(u * 3.2f);
         const float fu = su - std::floor(su) - 0.5f, fv = sv - std::floor(sv) - 0.5f;
         return Mix(col, Hex(0xFFE3FA), Band(std::sqrt(fu * fu + fv * fv), 0, 0.16f));
       },
       Color::Hex(0xA35CFF, 0.9f)},
      // 6 Frost: ice blue with a white crystal.
      {[](float u, float v) {
         const float a = std::atan2(v, u), r = std::sqrt(u * u + v * v);
         const float arm = Band(std::fabs(std::sin(a * 3)) * r, 0, 0.06f) * M::Clamp01(1.2f - r);
         return Mix(Mix(Hex(0xCFF4FF), Hex(0x5AB8F0), r), kWhite, arm);
       },
       Color::Hex(0x9FE8FF, 0.95f)},
      // 7 Ember: dark red core, glowing orange rim.
      {[](float u, float v) {
         const float r = std::sqrt(u * u + v * v);
         return Mix(Hex(0x5E0A14), Hex(0xFF8A1F), std::pow(r, 2.2f));
       },
       Color::Hex(0xFF6A1F, 1.f), 0.35f},
      // 8 Jade: green stone with pale veins.
      {[](float u, float v) {
         const float vein = Band(std::sin(u * 5 + std::sin(v * 4) * 1.5f), 0, 0.12f);
         return Mix(Mix(Hex(0x2FD39A), Hex(0x0E6B4A), std::sqrt(u * u + v * v)), Hex(0xD8FFEA), vein * 0.8f);
       },
       Color::Hex(0x2FD37A, 0.85f)},
      // 9 Storm: grey-violet with a lightning streak.
      {[](float u, float v) {
         Color col = Mix(Hex(0x8A86B8), Hex(0x3A3566), v * 0.5f + 0.5f);
         // A zigzag from the upper right to the lower left.
         const float zig = u + 0.25f * std::fabs(std::fmod(v * 2.5f + 10.f, 2.f) - 1.f) - 0.12f + v * 0.35f;
         return Mix(col, Hex(0xFFF59A), Band(zig, 0, 0.09f));
       },
       Color::Hex(0xB8A8FF, 0.9f)},
      // 10 Nebula: a purple and teal swirl with stars.
      {[](float u, float v) {
         const float a = std::atan2(v, u), r = std::sqrt(u * u + v * v);
         Color col = Mix(Hex(0x6A2BD9), Hex(0x1FD6C8), 0.5f + 0.5f * std::sin(a * 2 + r * 6));
         const float star = std::sin(u * 23.f) * std::sin(v * 19.f);
         return Mix(col, kWhite, star > 0.93f ? 1.f : 0.f);
       },
       Color::Hex(0x7A5CFF, 0.95f)},
      // 11 Gold: polished, with a strong shine.
      {[](float u, float v) {
         const float sweep = 0.5f + 0.5f * std::sin((u - v) * 3.2f);
         return Mix(Hex(0xB8860B), Hex(0xFFE27A), sweep);
       },
       Color::Hex(0xFFC61A, 1.f), 0.85f},
      // 12 Diamond: faceted white-blue with a rainbow sparkle.
      {[](float u, float v) {
         const float a = std::atan2(v, u);
         const float facet = std::floor((a + M::PI) / (M::PI / 4));
         Color col = Mix(Hex(0xF2FAFF), Hex(0x9CD0FF), std::fmod(facet * 0.37f, 1.f));
         const float rainbow = std::fmod((u + 1) * 1.5f, 1.f);
         const Color hue = rainbow < 0.33f ? Hex(0xFF8AD8) : (rainbow < 0.66f ? Hex(0x8AFFE0) : Hex(0xFFF08A));
         return Mix(col, hue, Band(std::sqrt(u * u + v * v), 0.7f, 0.12f) * 0.7f);
       },
       Color::Hex(0xDFF3FF, 1.f), 0.8f},
  };
}

Image GuideDot() {
  SpriteCanvas c(32, 32);
  const Vector2 m = c.centre();
  c.Glow([&](Vector2 p) { return Shapes::Circle(p, m, 9); }, SpriteCanvas::WithAlpha(kWhite, 0.5f), 6);
  c.Fill([&](Vector2 p) { return Shapes::Circle(p, m, 9); }, kWhite);
  return c.image();
}

// The streak behind a flying ball: bright at its right end (the ball), fading to nothing at the left.
Image Trail() {
  constexpr int W = 128, H = 32;
  SpriteCanvas c(W, H);
  c.Fill([](Vector2) { return -1.f; },
         [&](Vector2 p) {
           const float along = p.x / W;
           const float across = 1.f - M::Clamp01(std::fabs(p.y - H / 2.f) / (H / 2.f * (0.35f + 0.65f * along)));
           return SpriteCanvas::WithAlpha(kWhite, along * along * across * across * 0.8f);
         });
  return c.image();
}

Image BounceMarker() {
  SpriteCanvas c(64, 64);
  const Vector2 m = c.centre();
  c.Glow([&](Vector2 p) { return Shapes::Ring(p, m, 20, 3); }, SpriteCanvas::WithAlpha(kWhite, 0.6f), 8);
  c.Fill([&](Vector2 p) { return Shapes::Ring(p, m, 20, 3); }, kWhite);
  c.Fill([&](Vector2 p) { return Shapes::Circle(p, m, 7); }, SpriteCanvas::WithAlpha(kWhite, 0.85f));
  return c.image();
}

}  // namespace

std::vector<NamedSprite> BallSprites::Make() {
  std::vector<NamedSprite> out;
  const std::vector<Skin> skins = Skins();
  for (size_t i = 0; i < skins.size(); ++i) {
    const std::string name = "ball" + std::to_string(i + 1);
    out.push_back({name, Ball(skins[i], 1)});
    out.push_back({name + "_big", Ball(skins[i], BallSprites::kShopScale)});
  }
  out.push_back({"ball_trail", Trail()});
  out.push_back({"guide_dot", GuideDot()});
  out.push_back({"bounce_marker", BounceMarker()});
  return out;
}
