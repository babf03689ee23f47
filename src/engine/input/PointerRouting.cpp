/*
 * Walks up the transform parents to find which handlers may take over an event. Chain gathers the
 * candidates as far as the UI root, and DragTaker picks from them.
 */
#include "engine/input/PointerRouting.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerHandler.h"

namespace engine {

bool PointerRouting::InsideUi(const GameObject& object, const UiPointerHooks& ui) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (ui.isRoot(t->gameObject())) return true;
  return false;
}

std::vector<PointerHandler*> PointerRouting::Chain(PointerHandler* from, const UiPointerHooks& ui) {
  std::vector<PointerHandler*> chain;
  if (!from) return chain;
  chain.push_back(from);
  if (!InsideUi(from->gameObject(), ui)) return chain;
  // Starts at the element itself, so other handlers on the same object come before those of its
  // parents.
  for (Transform* t = &from->transform(); t; t = t->parent()) {
    for (auto& c : t->gameObject().components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h != from && h->isActiveAndEnabled())
        chain.push_back(h);
    if (ui.isRoot(t->gameObject())) break;
  }
  return chain;
}

PointerHandler* PointerRouting::DragTaker(PointerHandler& from, Vector2 pressCanvas, Vector2 nowCanvas,
                                          const UiPointerHooks& ui) {
  // Travel is the straight distance: (18, 24) gives 30 and passes the threshold of 24, (10, 10)
  // gives about 14 and does not.
  if (from.TakesDragFromChildren() || (nowCanvas - pressCanvas).magnitude() < kDragThreshold) return nullptr;
  for (PointerHandler* h : Chain(&from, ui))
    if (h != &from && h->TakesDragFromChildren()) return h;
  return nullptr;
}

}  // namespace engine
