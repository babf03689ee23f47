#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneManager::RegisterScene(const std::string& name, int buildIndex, Builder builder) {
  EngineContext::Get().scenes.Register(name, buildIndex, std::move(builder));
}

void SceneManager::LoadScene(const std::string& name) {
  SceneLoader& scenes = EngineContext::Get().scenes;
  if (auto entry = scenes.FindByName(name)) scenes.RequestLoad(*entry);
}

void SceneManager::LoadScene(int buildIndex) {
  SceneLoader& scenes = EngineContext::Get().scenes;
  if (auto entry = scenes.FindByIndex(buildIndex)) scenes.RequestLoad(*entry);
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
  EngineContext& context = EngineContext::Get();
  return context.scenes.RequestLoadAsync(context.scenes.FindByName(name), context.clock.currentOrNextFrame());
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
  EngineContext& context = EngineContext::Get();
  return context.scenes.RequestLoadAsync(context.scenes.FindByIndex(buildIndex), context.clock.currentOrNextFrame());
}

Scene& SceneManager::GetActiveScene() { return EngineContext::Get().scenes.active(); }

Scene& SceneManager::PersistentScene() { return EngineContext::Get().scenes.persistent(); }

}  // namespace engine
