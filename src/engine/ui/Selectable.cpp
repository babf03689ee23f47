/*
 * Decides whether a control answers by its own state and the canvas groups up to the root, and
 * gives it the RectTransform that rectTransform() dereferences unchecked.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Starts at the control's own object, so a group there counts too.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    auto* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void Selectable::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& Selectable::rectTransform() const { return *gameObject().GetComponent<RectTransform>(); }

}  // namespace engine
