#include "scenes/SkillArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"

using engine::Color;
using engine::Image;
using engine::Vector2;

namespace {

constexpr int kSize = 128;
const Color kInk = Color::Hex(0xF4F7FF);

template <class Make>
engine::Sprite Cached(const std::string& name, Make make) {
  auto* render = engine::RenderSystem::Active();
  if (!render) return {};
  engine::Texture* texture = render->FindTexture(name);
  if (!texture) texture = render->CreateTexture(name, make());
  return engine::Sprite::Whole(texture, SkillArt::kPixelsPerUnit);
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float t = std::clamp(Vector2::Dot(p - a, ab) / ab.sqrMagnitude(), 0.f, 1.f);
  return (p - (a + ab * t)).magnitude();
}

// Distance to the filled triangle abc (negative inside), from its three edges.
float TriangleDistance(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  auto side = [&](Vector2 u, Vector2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
  const bool inside = (side(a, b) >= 0) == (side(b, c) >= 0) && (side(b, c) >= 0) == (side(c, a) >= 0);
  const float d = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
  return inside ? -d : d;
}

template <class Distance>
void Fill(Image& image, Color color, Distance distance) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const float c = engine::ProceduralTextures::Coverage(distance(Vector2{x + 0.5f, y + 0.5f}));
      if (c > 0) image.BlendPixel(x, y, {color.r, color.g, color.b, color.a * c});
    }
}

Image Recall() {
  Image image(kSize, kSize);
  Fill(image, kInk, [](Vector2 p) { return SegmentDistance(p, {64, 16}, {64, 70}) - 8; });
  Fill(image, kInk, [](Vector2 p) { return TriangleDistance(p, {36, 64}, {92, 64}, {64, 96}); });
  Fill(image, Color::Hex(0x7FC4FF), [](Vector2 p) { return SegmentDistance(p, {24, 110}, {104, 110}) - 6; });
  return image;
}

Image Undo() {
  Image image(kSize, kSize);
  // Three quarters of a ring, open at the top left, with the arrow head at its open end.
  const Vector2 centre{68, 70};
  Fill(image, kInk, [centre](Vector2 p) {
    const Vector2 d = p - centre;
    const float ring = std::fabs(d.magnitude() - 34.f) - 8.f;
    const bool open = d.x < 0 && d.y < 0;
    return open ? std::max(ring, std::min(-d.x, -d.y)) : ring;
  });
  Fill(image, kInk, [](Vector2 p) { return TriangleDistance(p, {12, 70}, {56, 70}, {34, 44}); });
  return image;
}

}  // namespace

engine::Sprite SkillArt::RecallIcon() { return Cached("Skill/recall", Recall); }

engine::Sprite SkillArt::UndoIcon() { return Cached("Skill/undo", Undo); }
