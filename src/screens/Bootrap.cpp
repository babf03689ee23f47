#include "screens/Bootrap.h"

#include "engine/core/KeepSingleton.h"
#include "engine/core/Scene.h"

engine::Handle<Bootrap> Bootrap::instance;

void Bootrap::Awake() { engine::KeepSingleton(*this, instance); }

void Bootrap::Start() { engine::SceneManager::LoadScene(playSceneIndex); }

void Bootrap::OnDestroy() { engine::ForgetSingleton(*this, instance); }
