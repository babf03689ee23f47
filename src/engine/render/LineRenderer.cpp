#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
constexpr int kMaxDotsPerLine = 2000;  // a tiny spacing must not stall the frame
}

LineRenderer::LineRenderer() : points_(2) {}

void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector2 point) {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("LineRenderer.SetPosition: index " + std::to_string(index) + " out of range on " +
                 gameObject().name());
    return;
  }
  points_[static_cast<size_t>(index)] = point;
}

Vector2 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points_[static_cast<size_t>(index)];
}

void LineRenderer::Draw(RenderPass& pass) {
  if (points_.size() < 2 || material.color.a <= 0) return;
  std::vector<Vector2> screen;
  screen.reserve(points_.size());
  Vector2 follow =
      useWorldSpace ? Vector2{} : RenderPass::DrawPosition(gameObject()) - Vector2(transform().position());
  for (Vector2 p : points_)
    screen.push_back(pass.WorldToScreen(useWorldSpace ? p : transform().TransformPoint(p) + follow));

  float ppu = pass.pixelsPerUnit();
  if (!material.dotted) {
    float px = std::max(1.f, width * ppu);
    for (size_t i = 1; i < screen.size(); ++i) {
      pass.backend().DrawLine({screen[i - 1], screen[i], px, material.color, std::nullopt});
      pass.CountDraw();
    }
    return;
  }
  // Dots every dotSpacing along the whole polyline, the first on its first point.
  RenderSystem* rs = RenderSystem::Active();
  Sprite dot = Sprite::Whole(rs ? rs->DotTexture() : nullptr);
  float spacing = std::max(material.dotSpacing * ppu, 1.f);
  float dotPx = std::max(material.dotSize * ppu, 1.f);
  float carry = 0;  // distance along the current segment to the next dot
  int dots = 0;
  for (size_t i = 1; i < screen.size() && dots < kMaxDotsPerLine; ++i) {
    Vector2 a = screen[i - 1], d = screen[i] - a;
    float len = d.magnitude();
    Vector2 dir = d.normalized();
    // A small slack keeps a dot that falls exactly on a corner from being lost to rounding.
    int k = 0;
    for (; carry + k * spacing <= len + 1e-3f && dots < kMaxDotsPerLine; ++k, ++dots)
      pass.DrawSpriteQuad(dot, {0, 0, 1, 1}, a + dir * (carry + k * spacing), {dotPx, dotPx}, 0, material.color, 1,
                          std::nullopt);
    carry = std::max(0.f, carry + k * spacing - len);
  }
}

}  // namespace engine
