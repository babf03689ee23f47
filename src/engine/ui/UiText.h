#pragma once
// A UI label: a UTF-8 string drawn inside its RectTransform at a font size in canvas units, with
// colour, alignment, optional outline and wrapping. With bestFit (the default) the size shrinks
// until the text fits its box, so no translation ever overflows. Does not catch the pointer
// unless raycastTarget is set.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiText : public Graphic {
 public:
  UiText() { raycastTarget = false; }

  std::string text;
  float fontSize = 40;  // canvas units per em
  FontWeight weight = FontWeight::Regular;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  /// Breaks lines at the box's width; otherwise only at '\n'.
  bool wrap = false;
  float outlineWidth = 0;  // canvas units; 0 for none
  Color outlineColor = Color::black();
  /// Shrinks the font (down to minFontSize) until the text fits the box.
  bool bestFit = true;
  float minFontSize = 8;

  /// The font size the text is drawn at in a box of this size (canvas units): fontSize, or less
  /// when bestFit has to shrink it. Needs the live RenderSystem; fontSize without one.
  float FittedFontSize(Vector2 box) const;

  void Submit(UiDrawContext& context, const UiFrame& frame) override;

 private:
  float Fit(RenderSystem& system, float pixelsPerUnit, Vector2 box) const;

  // The last fit, so that an unchanged label is not measured again every frame.
  struct FitKey {
    std::string text;
    float fontSize = 0, pixelsPerUnit = 0, minFontSize = 0, outlineWidth = 0;
    Vector2 box;
    FontWeight weight = FontWeight::Regular;
    bool wrap = false;
    const void* measurer = nullptr;  // a screenshot's renderer measures otherwise than the frame's
    bool operator==(const FitKey&) const = default;
  };
  mutable FitKey cacheKey_;
  mutable float cachedSize_ = 0;
};

}  // namespace engine
