#include "feedback/ClosableDialog.h"

#include <vector>

#include "engine/core/GameObject.h"

ClosableDialog* ClosableDialog::TopIn(const engine::GameObject& screen) {
  // Children are walked in drawing order, so the last one found lies on top.
  const std::vector<ClosableDialog*> open = screen.GetComponentsInChildren<ClosableDialog>();
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if ((*it)->enabled() && !(*it)->gameObject().IsDestroying()) return *it;
  return nullptr;
}
