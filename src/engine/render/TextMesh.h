#pragma once
// A text label in the world (brick numbers, ball counts, score popups). The string is drawn at its
// object's position with fontSize world units per em, rasterised at the final pixel size so it is
// sharp at any window size. maxWidth shrinks the text to fit (four-digit numbers on a brick).
#include <string>

#include "engine/core/Math.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Which point of the text block sits on the object's position.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class TextMesh : public Renderer {
 public:
  std::string text;
  float fontSize = 0.5f;  // world units per em, before the transform's scale
  Color color = Color::white();
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlign alignment = TextAlign::Center;  // of the lines in a multi-line block
  FontWeight weight = FontWeight::Regular;
  float outlineWidth = 0;  // world units; 0 for none
  Color outlineColor = Color::black();
  float maxWidth = 0;  // world units; 0 for no limit

  void Draw(RenderPass& pass) override;
};

}  // namespace engine
