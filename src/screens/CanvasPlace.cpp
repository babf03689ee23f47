/*
 * Reads and sets element positions in canvas units, so that elements under different parents can
 * be lined up.
 */
#include "screens/CanvasPlace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;

Vector2 CanvasPlace::Centre(const engine::GameObject& element) {
  // Climbs until an ancestor has a rect; with none up to the root, the result is the zero point.
  for (const engine::Transform* t = &element.transform(); t; t = t->parent())
    if (const auto* rect = t->gameObject().GetComponent<engine::RectTransform>()) return rect->CanvasRect().center();
  return {};
}

void CanvasPlace::MoveTo(engine::RectTransform& element, Vector2 canvasPoint) {
  engine::Transform* up = element.transform().parent();
  const auto* parent = up ? up->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!parent) return;
  // The element's pivot goes to the point, so the pivot is put in the middle first.
  const engine::Rect area = parent->rect();
  const Vector2 local = parent->CanvasToLocal(canvasPoint);
  // Positions count from the parent's centre: a local point (100, 50) in an area centred on (0,
  // -50) gives (100, 100).
  element.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, local - area.center(), element.size());
}
