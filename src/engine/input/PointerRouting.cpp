#include "engine/input/PointerRouting.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::vector<PointerHandler*> PointerRouting::Chain(PointerHandler* from) {
  std::vector<PointerHandler*> chain;
  if (!from) return chain;
  chain.push_back(from);
  if (!from->gameObject().GetComponentInParent<Canvas>()) return chain;
  for (Transform* t = &from->transform(); t; t = t->parent()) {
    for (auto& c : t->gameObject().components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h != from && h->isActiveAndEnabled()) chain.push_back(h);
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return chain;
}

PointerHandler* PointerRouting::DragTaker(PointerHandler& from, Vector2 pressCanvas, Vector2 nowCanvas) {
  if (from.TakesDragFromChildren() || (nowCanvas - pressCanvas).magnitude() < kDragThreshold) return nullptr;
  for (PointerHandler* h : Chain(&from))
    if (h != &from && h->TakesDragFromChildren()) return h;
  return nullptr;
}

}  // namespace engine
