/*
 * OnEnable only starts the coroutine; the load request and the wait both happen inside
 * LoadLevelScene.
 */
#include "screens/Loading.h"

#include "engine/core/Scene.h"

void Loading::OnEnable() { StartCoroutine(LoadLevelScene()); }

engine::Routine Loading::LoadLevelScene() {
  const engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(kLevelSceneIndex);
  while (!load.isDone()) co_await engine::WaitForFrame{};
}
