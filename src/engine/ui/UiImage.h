#pragma once
// A UI picture: a sprite (or a plain colour, or a procedurally drawn rounded panel) stretched over
// its RectTransform and tinted by its colour. fillAmount below 1 draws only part of it: a bar
// growing from one edge (progress bars) or a pie sweeping round from one side (timers).
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where a fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 any of them.
enum class FillOrigin { Left, Right, Bottom, Top };

class UiImage : public Graphic {
 public:
  Sprite sprite;
  /// Without a sprite: a white rounded rectangle of this corner radius (canvas units), tinted.
  float cornerRadius = 0;
  /// Keeps the sprite's shape, centred in the rect, instead of stretching it.
  bool preserveAspect = false;

  /// 0..1; 1 draws the whole picture.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  /// Radial fills sweep clockwise from the origin (false: counter-clockwise).
  bool fillClockwise = true;

  /// A sliced sprite's borders take kReferencePixelsPerUnit / its pixelsPerUnit canvas units a
  /// texture pixel, so art drawn at twice the size (200 a unit) keeps its corners crisp on large
  /// screens.
  static constexpr float kReferencePixelsPerUnit = 100;

  /// Sets the RectTransform's size to the sprite's size in pixels.
  void SetNativeSize();

  void Submit(UiDrawContext& context, const UiFrame& frame) override;

 private:
  Rect DrawnRect(const Rect& localRect) const;
  void SubmitBar(UiDrawContext& context, const UiFrame& frame, const Rect& r, const Sprite& s, float borderScale);
  void SubmitRadial(UiDrawContext& context, const UiFrame& frame, const Rect& r);
  Sprite PanelSprite(UiDrawContext& context, const UiFrame& frame, const Rect& r, float& borderScale) const;
};

}  // namespace engine
