#include "scenes/StartScene.h"

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "feedback/SoundSwitch.h"
#include "play/ObjectPoolerManager.h"
#include "player/GameData.h"
#include "scenes/PlayField.h"
#include "scenes/Splash.h"
#include "scenes/templates/DayAwardTemplate.h"
#include "scenes/templates/DialogTemplates.h"
#include "scenes/templates/LevelSelectTemplate.h"
#include "scenes/templates/MissionTemplate.h"
#include "scenes/templates/PlayTemplates.h"
#include "screens/Bootrap.h"
#include "screens/SaveNotice.h"
#include "services/GooglePlayGame.h"
#include "services/UmengManger.h"
#include "services/admob.h"

using engine::GameObject;

namespace {

// Each long-lived object is a root that keeps itself across loads when it wakes.
template <class T, class... Args>
T* Keep(const char* name, Args&&... args) {
  return GameObject::Create(name)->AddComponent<T>(std::forward<Args>(args)...);
}

// Above the HUD, the dialogs and the ads' own canvases.
constexpr int kSaveNoticeOrder = 1000;

// A strip at the top of the screen, above every other canvas, hidden while saves work.
void BuildSaveNotice() {
  GameObject* root = GameObject::Create("SaveNoticeCanvas");
  root->AddComponent<engine::Canvas>()->sortingOrder = kSaveNoticeOrder;
  GameObject::DontDestroyOnLoad(root);
  engine::RectTransform* strip = PlayField::UiObject("SaveNotice", &root->transform(), {0.5f, 1}, {0, -6}, {1040, 56});
  PlayField::AddUiImage(strip->gameObject(), {}, engine::Color{0.55f, 0.08f, 0.08f, 0.9f});
  engine::RectTransform* text = PlayField::UiObject("Text", &strip->transform(), {0.5f, 0.5f}, {0, 0}, {1000, 48});
  SaveNotice* notice = root->AddComponent<SaveNotice>();
  notice->label = PlayField::AddUiText(text->gameObject(), "", 34, engine::Color::white());
  notice->strip = &strip->gameObject();
  strip->gameObject().SetActive(false);
}

}  // namespace

void StartScene::Register() {
  RegisterPlayTemplates();
  LevelSelectTemplate::Register();
  MissionTemplate::Register();
  DayAwardTemplate::Register();
  RegisterDialogTemplates();
  engine::SceneManager::RegisterScene(kName, kBuildIndex, &StartScene::Build);
}

void StartScene::Build(engine::Scene&) {
  Configure* configure = Keep<Configure>("Configure");
  Keep<GameData>("GameData");
  // The record's load needs the tables (a new day rebuilds the missions, the skin's damage comes
  // from the ball table) and the ad wrapper's start needs the record: so it runs inside
  // Configure's start, the first of the frame, right after the tables are read.
  // The sound switch of this process starts as the player last stored it in the settings.
  configure->onTablesRead = [] {
    GameData::instance->GetPlayerData();
    SoundSwitch::sound = GameData::instance->IsPlayAudio();
  };
  Keep<ControlSound>("ControlSound");
  Keep<GooglePlayGame>("GooglePlayGame");
  Keep<admob>("admob");
  Keep<UmengManger>("UmengManger");
  Keep<ObjectPoolerManager>("ObjectPooling", &FillPlayTemplates);
  GameObject* canvas = GameObject::Create("KeepCamvas");
  canvas->AddComponent<engine::Canvas>();
  GameObject::DontDestroyOnLoad(canvas);
  BuildSaveNotice();
  Keep<Bootrap>("Bootrap");
  // After the long-lived objects, so that the tables and the record are read before it starts.
  Splash::Build();
}
