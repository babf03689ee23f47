/*
 * Static front of the SceneLoader held by the CoreContext: it turns names and build indices into
 * entry indices and queues them there. A synchronous load of an unknown scene ends at the failed
 * lookup, while an asynchronous one passes the empty result on, so the caller still gets an
 * operation.
 */
#include "engine/core/CoreContext.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneManager::RegisterScene(const std::string& name, int buildIndex, Builder builder) {
  CoreContext::Get().scenes.Register(name, buildIndex, std::move(builder));
}

void SceneManager::LoadScene(const std::string& name) {
  SceneLoader& scenes = CoreContext::Get().scenes;
  // There is one pending slot: a second request before the end of the frame replaces the first.
  if (auto entry = scenes.FindByName(name)) scenes.RequestLoad(*entry);
}

void SceneManager::LoadScene(int buildIndex) {
  SceneLoader& scenes = CoreContext::Get().scenes;
  if (auto entry = scenes.FindByIndex(buildIndex)) scenes.RequestLoad(*entry);
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
  CoreContext& context = CoreContext::Get();
  return context.scenes.RequestLoadAsync(context.scenes.FindByName(name), context.clock.currentOrNextFrame());
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
  CoreContext& context = CoreContext::Get();
  return context.scenes.RequestLoadAsync(context.scenes.FindByIndex(buildIndex), context.clock.currentOrNextFrame());
}

Scene& SceneManager::GetActiveScene() { return CoreContext::Get().scenes.active(); }

Scene& SceneManager::PersistentScene() { return CoreContext::Get().scenes.persistent(); }

}  // namespace engine
