#include "scenes/StartScene.h"

#include "config/Configure.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "play/ObjectPoolerManager.h"
#include "scenes/templates/DialogTemplates.h"
#include "scenes/templates/PlayTemplates.h"
#include "screens/Bootrap.h"
#include "screens/ControlSound.h"
#include "services/UmengManger.h"
#include "services/admob.h"

using engine::GameObject;

namespace {

// Each long-lived object is a root that keeps itself across loads when it wakes.
template <class T, class... Args>
void Keep(const char* name, Args&&... args) {
  GameObject::Create(name)->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace

void StartScene::Register() {
  RegisterPlayTemplates();
  RegisterDialogTemplates();
  engine::SceneManager::RegisterScene(kName, kBuildIndex, &StartScene::Build);
}

void StartScene::Build(engine::Scene&) {
  Keep<Configure>("Configure");
  Keep<GameData>("GameData");
  Keep<ControlSound>("ControlSound");
  Keep<admob>("admob");
  Keep<UmengManger>("UmengManger");
  Keep<ObjectPoolerManager>("ObjectPooling", &FillPlayTemplates);
  GameObject* canvas = GameObject::Create("KeepCamvas");
  canvas->AddComponent<engine::Canvas>();
  GameObject::DontDestroyOnLoad(canvas);
  // Last, so that its start (which leaves for the level scene) follows the others' starts.
  Keep<Bootrap>("Bootrap");
}
