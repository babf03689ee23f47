/*
 * Finds the dialog drawn on top by walking the object tree depth first from the last child back,
 * and closes it through its own CloseBtnClick. A dialog can also climb its parents to make the
 * nearest counters screen redraw.
 */
#include "screens/UIDialog.h"

#include "engine/core/GameObject.h"
#include "screens/CountersScreen.h"

namespace {

// Later children are drawn above earlier ones, so the last open dialog of the tree is on top.
UIDialog* LastOpen(engine::GameObject& object) {
  // Cuts off the whole branch, so a dialog already being destroyed is not found a second time.
  if (!object.activeInHierarchy() || object.IsDestroying()) return nullptr;
  const auto& children = object.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (UIDialog* dialog = LastOpen((*it)->gameObject())) return dialog;
  // Reached only when no child holds an open dialog, so an inner dialog wins over the one around
  // it.
  auto* dialog = object.GetComponent<UIDialog>();
  return dialog && dialog->enabled() ? dialog : nullptr;
}

}  // namespace

UIDialog* UIDialog::Top(engine::GameObject& host) {
  for (auto it = host.transform().children().rbegin(); it != host.transform().children().rend(); ++it)
    if (UIDialog* dialog = LastOpen((*it)->gameObject())) return dialog;
  return nullptr;
}

bool UIDialog::CloseTop(engine::GameObject& host) {
  UIDialog* dialog = Top(host);
  if (!dialog) return false;
  dialog->CloseBtnClick();
  return true;
}

void UIDialog::RefreshOpenerNumbers() {
  for (engine::Transform* t = transform().parent(); t; t = t->parent())
    for (const auto& component : t->gameObject().components())
      if (auto* screen = dynamic_cast<CountersScreen*>(component.get())) {
        screen->RefreshNum();
        return;
      }
}
