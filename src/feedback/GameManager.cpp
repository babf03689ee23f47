/*
 * Opens dialogs by template path and fits them into a parent object, refusing a path that has no
 * template before anything is created.
 */
#include "feedback/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

GameManager* GameManager::getInstance() {
  static GameManager presenter;
  return &presenter;
}

void GameManager::ShowUIToParent(engine::GameObject* tUI, engine::GameObject* tparent) {
  if (!tUI || !tparent) return;
  engine::Transform& t = tUI->transform();
  t.SetParent(&tparent->transform(), false);
  t.SetLocalScale({1, 1, 1});
  t.SetLocalPosition({0, 0, 0});
}

engine::GameObject* GameManager::ShowUI(const std::string& path, engine::GameObject* parent) {
  if (!engine::Resources::HasTemplate(path)) {
    engine::Log::Warning("GameManager: the dialog " + path + " is not in this build; nothing opens");
    return nullptr;
  }
  // Without a parent the dialog is still created and returned, but ShowUIToParent leaves its
  // transform as the template made it.
  engine::GameObject* ui = engine::Resources::Instantiate(path, parent ? &parent->transform() : nullptr);
  ShowUIToParent(ui, parent);
  return ui;
}
