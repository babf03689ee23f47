#include "scenes/StartScene.h"

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "feedback/ControlSound.h"
#include "play/ObjectPoolerManager.h"
#include "player/GameData.h"
#include "scenes/Splash.h"
#include "scenes/templates/DayAwardTemplate.h"
#include "scenes/templates/LevelSelectTemplate.h"
#include "scenes/templates/MissionTemplate.h"
#include "scenes/templates/PlayTemplates.h"
#include "screens/Bootrap.h"
#include "services/UmengManger.h"
#include "services/admob.h"

using engine::GameObject;

namespace {

// Each long-lived object is a root that keeps itself across loads when it wakes.
template <class T, class... Args>
T* Keep(const char* name, Args&&... args) {
  return GameObject::Create(name)->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace

void StartScene::Register() {
  RegisterPlayTemplates();
  LevelSelectTemplate::Register();
  MissionTemplate::Register();
  DayAwardTemplate::Register();
  engine::SceneManager::RegisterScene(kName, kBuildIndex, &StartScene::Build);
}

void StartScene::Build(engine::Scene&) {
  Configure* configure = Keep<Configure>("Configure");
  Keep<GameData>("GameData");
  // The record's load needs the tables (a new day rebuilds the missions, the skin's damage comes
  // from the ball table) and the ad wrapper's start needs the record: so it runs inside
  // Configure's start, the first of the frame, right after the tables are read.
  configure->onTablesRead = [] { GameData::instance->GetPlayerData(); };
  Keep<ControlSound>("ControlSound");
  Keep<admob>("admob");
  Keep<UmengManger>("UmengManger");
  Keep<ObjectPoolerManager>("ObjectPooling", &FillPlayTemplates);
  GameObject* canvas = GameObject::Create("KeepCamvas");
  canvas->AddComponent<engine::Canvas>();
  GameObject::DontDestroyOnLoad(canvas);
  Keep<Bootrap>("Bootrap");
  // After the long-lived objects, so that the tables and the record are read before it starts.
  Splash::Build();
}
