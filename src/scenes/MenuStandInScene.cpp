#include "scenes/MenuStandInScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "screens/Bootrap.h"

void MenuStandInScene::Register() {
  engine::SceneManager::RegisterScene(kName, kBuildIndex, &MenuStandInScene::Build);
}

void MenuStandInScene::Build(engine::Scene&) {
  engine::Log::Info("the menu is not built yet: back to the play scene");
  // Requested while this scene is built, so the play scene loads at the end of the next frame.
  engine::SceneManager::LoadScene(Bootrap::playSceneIndex);
}
