/*
 * Converts a label's world measures to pixels, shrinks the font if the text is too wide, and hands
 * one text draw to the backend.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderPass.h"

namespace engine {
namespace {

// MiddleRight is 5: column 2 gives x 1, row 1 gives y 0.5. The enum's order must stay row by row.
Vector2 PivotOf(TextAnchor anchor) {
  int i = static_cast<int>(anchor);
  // Rows run upper, middle, lower (y down in the block); columns left, centre, right.
  return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace

void TextMesh::Draw(RenderPass& pass) {
  if (text.empty() || color.a <= 0) return;
  const Transform& t = transform();
  // A mirrored (negative) scale must still give a positive pixel size.
  float scale = std::fabs(t.lossyScale().y);
  float ppu = pass.pixelsPerUnit() * scale;
  TextDraw d;
  d.text = text;
  d.style.font = pass.fonts().Choose(text, weight);
  d.style.pixelSize = static_cast<int>(std::lround(fontSize * ppu));
  d.style.align = alignment;
  if (outlineWidth > 0) d.style.outline = std::max(1, static_cast<int>(std::lround(outlineWidth * ppu)));
  if (maxWidth > 0 && d.style.pixelSize > 0) {
    float limit = maxWidth * ppu;
    float w = pass.backend().MeasureText(d.style, text).x;
    // A 60 px text measuring 300 against a limit of 200 becomes 40 px; the cast rounds down.
    if (w > limit) d.style.pixelSize = static_cast<int>(d.style.pixelSize * limit / w);
  }
  // Tested after shrinking, which can also bring the size to 0.
  if (d.style.pixelSize < 1) return;
  d.color = color;
  d.outlineColor = outlineColor;
  d.position = pass.WorldToScreen(RenderPass::DrawPosition(gameObject()));
  d.pivot = PivotOf(anchor);
  d.rotation = t.rotation();
  pass.backend().DrawText(d);
  pass.CountDraw();
}

}  // namespace engine
