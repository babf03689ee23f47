#pragma once
// Where a physics-driven object is drawn between fixed steps: the offset from its transform to
// its body's interpolated position, applied to the object and its children so that moving
// bodies look smooth at any display rate. Used by RenderPass::DrawPosition.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class BodyInterpolation {
 public:
  /// Zero when neither the object nor a parent has a body, or the body is where its transform is.
  static Vector2 DrawOffset(const GameObject& object);
};

}  // namespace engine
