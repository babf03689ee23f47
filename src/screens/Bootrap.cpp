#include "screens/Bootrap.h"

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "screens/SettingPause.h"

engine::Handle<Bootrap> Bootrap::instance;

void Bootrap::Awake() {
  if (instance && instance.get() != this) {
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void Bootrap::Start() {
  // The sound switch of this process starts as the player last stored it in the settings.
  if (GameData::instance) SettingPause::sound = GameData::instance->IsPlayAudio();
  engine::SceneManager::LoadScene(playSceneIndex);
}

void Bootrap::OnDestroy() {
  if (instance.get() == this) instance.reset();
}
