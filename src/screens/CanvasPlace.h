#pragma once
// Where a UI element sits on its canvas, and how to put one there: the coin flight and the
// dialogs' counter copies move elements between branches of different screens, which share the
// canvas units (1080 wide, 1920 tall or more). Stateless.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class CanvasPlace {
 public:
  /// The centre of the element's rect in canvas units; its parent's centre when it has no rect.
  static engine::Vector2 Centre(const engine::GameObject& element);
  /// Anchors the element at its parent's centre and moves its own centre to canvasPoint.
  static void MoveTo(engine::RectTransform& element, engine::Vector2 canvasPoint);
};
