/*
 * Sizes a label and hands it to the render system as one ScreenText. Submit asks Fit for a font
 * size in the element's own units and only then applies the canvas scale and pixelsPerUnit to
 * size, box and outline. Fit keeps its last answer in mutable members and measures again when part
 * of the key differs.
 */
#include "engine/ui/UiText.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

TextAlign HorizontalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft: return TextAlign::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return TextAlign::Right;
    default: return TextAlign::Center;
  }
}

float VerticalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight: return 1;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return 0;
    default: return 0.5f;
  }
}

}  // namespace

float UiText::FittedFontSize(Vector2 box) const {
  RenderSystem* system = RenderSystem::Active();
  return system ? Fit(*system, 1, box) : fontSize;
}

float UiText::Fit(RenderSystem& system, float k, Vector2 box) const {
  if (!bestFit || text.empty()) return fontSize;
  // Whatever the measurement depends on has to be in this key, or a change to it would keep
  // returning the old size.
  FitKey key{text, fontSize, k, minFontSize, outlineWidth, box, weight, wrap, system.Measurer()};
  if (cachedSize_ > 0 && key == cacheKey_) return cachedSize_;

  // Measured in picture pixels, outline included.
  auto measure = [&](float size) {
    return system.MeasureScreenText(text, size * k, weight, wrap ? box.x * k : 0, outlineWidth * k);
  };
  auto fits = [&](float size) {
    Vector2 m = measure(size);
    // Half a pixel of slack keeps rounding from shrinking a text that just fits.
    return m.x <= box.x * k + 0.5f && m.y <= box.y * k + 0.5f;
  };
  float size = fontSize;
  if (!fits(size)) {
    Vector2 m = measure(size);
    // Size scales the block about linearly, so one guess lands close; then step down to fit.
    float guess = size * std::min(m.x > 0 ? box.x * k / m.x : 1.f, m.y > 0 ? box.y * k / m.y : 1.f);
    // A text measuring 300 by 40 at size 40 in a box of 200 by 50 guesses 26.67, floored to 26.
    // Each later step takes off 5 %, but at least 1, and the loop ends at minFontSize even if the
    // text still does not fit.
    size = std::clamp(std::floor(guess), minFontSize, size);
    while (size > minFontSize && !fits(size)) size = std::max(minFontSize, size - std::max(1.f, size * 0.05f));
  }
  cacheKey_ = std::move(key);
  cachedSize_ = size;
  return size;
}

void UiText::Submit(UiDrawContext& context, const UiFrame& frame) {
  if (text.empty()) return;
  const Rect& r = frame.localRect;
  const float k = context.pixelsPerUnit;
  float size = Fit(context.system, k, {r.width, r.height});
  float scale = frame.toCanvas.scaleY();
  Vector2 center = frame.toCanvas.Apply(r.center()) * k;
  Vector2 box{r.width * frame.toCanvas.scaleX() * k, r.height * scale * k};

  ScreenText t;
  t.text = text;
  // The box is built unturned around the mapped centre, because the turn is passed separately in
  // t.rotation.
  t.box = {center.x - box.x / 2, center.y - box.y / 2, box.x, box.y};
  t.fontSize = size * scale * k;
  t.weight = weight;
  t.color = DrawColor(context);
  t.outlineWidth = outlineWidth * scale * k;
  t.outlineColor = outlineColor;
  t.outlineColor.a *= context.alpha;
  t.align = HorizontalOf(alignment);
  t.verticalAlign = VerticalOf(alignment);
  t.wrap = wrap;
  t.rotation = frame.toCanvas.rotation();
  t.order = context.NextOrder();
  context.system.SubmitScreenText(t);
}

}  // namespace engine
