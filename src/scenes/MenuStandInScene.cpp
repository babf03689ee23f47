#include "scenes/MenuStandInScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "play/LevelNotice.h"
#include "scenes/PanelParts.h"
#include "screens/Bootrap.h"

void MenuStandInScene::Register() {
  engine::SceneManager::RegisterScene(kName, kBuildIndex, &MenuStandInScene::Build);
}

void MenuStandInScene::Build(engine::Scene&) {
  // A level that could not start left a message: going straight back would only fail again.
  if (LevelNotice::HasPending()) {
    engine::GameObject* root = engine::GameObject::Create("MenuNotice");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::RectTransform>()->Stretch();
    PanelParts::Label("TxtNotice", &root->transform(), {0, 0}, {960, 240}, 52, engine::Color::white(),
                      LevelNotice::Take());
    return;
  }
  engine::Log::Info("the menu is not built yet: back to the play scene");
  // Requested while this scene is built, so the play scene loads at the end of the next frame.
  engine::SceneManager::LoadScene(Bootrap::playSceneIndex);
}
