#pragma once
// One star icon on the level's star bar: lit with a small spinning jump when its star is earned,
// put back unlit when the level starts again. A component on a HUD image of the level scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class RectTransform;
class UiImage;
}  // namespace engine

class EffectStar : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Handle<engine::UiImage> img;
  engine::Sprite starOn, starOff;
  /// Rest position and top of the jump, in the icon's parent space; zero until the first jump.
  engine::Vector3 startPos, endPos;
  /// The upward move is done; the whole jump is done.
  bool end1 = true, end2 = true;

  /// The jump's height and speed in world units; the HUD canvas shows this many canvas units
  /// per world unit (1080 across 10.752 units).
  static constexpr float kCanvasUnitsPerWorldUnit = 1080.f / 10.752f;
  static constexpr float kJumpHeight = 0.8f * kCanvasUnitsPerWorldUnit;
  static constexpr float kJumpSpeed = 2.f * kCanvasUnitsPerWorldUnit;
  static constexpr float kTurnPerFrame = -10.f;  // degrees, clockwise

  /// Lights the icon and starts its jump.
  void Win();
  /// Unlit, at rest, not turned.
  void Reset();
  /// Puts the icon at `fraction` of its bar's length, unlit, its next jump from there.
  void PlaceAlongBar(float fraction);
  void OnEnable() override { Reset(); }

 private:
  engine::Routine Jump();
};
