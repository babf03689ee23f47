#include "app/GameApp.h"

#include <filesystem>

#include "app/AdsDriverHooks.h"
#include "app/AppPaths.h"
#include "app/CloudDriverHooks.h"
#include "app/DemoDriverHooks.h"
#include "app/DialogsDriverHooks.h"
#include "app/Driver.h"
#include "app/EndPanelsDriverHooks.h"
#include "app/EndlessDriverHooks.h"
#include "app/HudDriverHooks.h"
#include "app/LevelDriverHooks.h"
#include "app/LevelSelectDriverHooks.h"
#include "app/MenuDriverHooks.h"
#include "app/ProgressDriverHooks.h"
#include "app/SkillDriverHooks.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "platform/Browser.h"
#include "platform/SystemClock.h"
#include "platform/ads/AdNetwork.h"
#include "platform/cloud/CloudService.h"
#include "play/GameControll.h"
#include "scenes/DemoScene.h"
#include "scenes/EndlessScene.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/StartScene.h"
#include "screens/MainScript.h"

namespace fs = std::filesystem;

namespace {

struct Paths {
  std::string dataDir;
  std::string assetsDir;
};

Paths& Current() {
  static Paths paths;
  return paths;
}

}  // namespace

void GameApp::RegisterScenes() {
  DemoScene::Register();
  StartScene::Register();
  MenuScene::Register();
  LoadingScene::Register();
  LevelScene::Register();
  EndlessScene::Register();
}

void GameApp::RegisterDriverHooks() {
  Driver::RegisterBuiltInConditions();
  DemoDriverHooks::Register();
  LevelDriverHooks::Register();
  // After the level's hooks: the endless hooks extend their "aiming" and "lost".
  EndlessDriverHooks::Register();
  AdsDriverHooks::Register();
  SkillDriverHooks::Register();
  EndPanelsDriverHooks::Register();
  HudDriverHooks::Register();
  CloudDriverHooks::Register();
  MenuDriverHooks::Register();
  LevelSelectDriverHooks::Register();
  ProgressDriverHooks::Register();
  DialogsDriverHooks::Register();
}

std::string GameApp::Start(const AppOptions& options, std::unique_ptr<engine::RenderBackend> renderer,
                           std::unique_ptr<engine::AudioBackend> audio) {
  const fs::path dataDir = DataDirFor(options);
  if (!AppPaths::EnsureDirectory(dataDir)) return "cannot use the data directory " + dataDir.string();

  fs::path assets = options.assetsDir;
  if (assets.empty()) {
    assets = AppPaths::FindAssetsDir(AppPaths::ExecutablePath());
    if (assets.empty()) engine::Log::Warning("no assets folder found; give one with --assets DIR");
  } else if (!fs::is_directory(assets)) {
    return "the assets folder " + assets.string() + " does not exist";
  }

  if (options.clock && !platform::SystemClock::SetFixed(*options.clock))
    return "--clock wants \"YYYY-MM-DD HH:MM:SS\", got \"" + *options.clock + "\"";

  Current() = {dataDir.string(), assets.string()};
  engine::EngineConfig config;
  config.assetsDir = Current().assetsDir;
  config.dataDir = Current().dataDir;
  config.randomSeed = options.seed.value_or(0);
  engine::Engine::Init(config, std::move(renderer), std::move(audio));
  // A tall phone shows more of the world above and below (the camera fit keeps its width); a
  // wider window keeps the 9:16 picture.
  if (engine::RenderSystem* render = engine::RenderSystem::Active())
    render->SetPictureFit(engine::RenderSystem::PictureFit::FullHeight);
  // Before any ad is made, so that the network starts with these values; headless runs never hand
  // an address to the desktop.
  platform::AdNetwork::Configure(options.ads);
  platform::CloudService::Configure(options.cloud);
  platform::Browser::SetLaunchesOpener(!options.headless);
  // Seeded explicitly so that --seed 0 is a seed like any other.
  if (options.seed) engine::Random::Seed(*options.seed);

  RegisterScenes();
  RegisterDriverHooks();
  // A level or the endless mode to open goes through the normal start-up: the start scene with
  // the splash, the menu, then the menu's own way into that mode.
  GameControll::levelPlaying = options.level.value_or(0);
  const bool opensPlayScene = options.level || options.endless;
  const std::string scene = opensPlayScene ? StartScene::kName : options.scene;
  engine::SceneManager::LoadScene(scene);
  // The load is applied at the end of a frame; a frame of no time makes the scene current.
  Frame(0);
  if (engine::SceneManager::GetActiveScene().name() != scene) {
    Stop();
    return "unknown scene \"" + scene + "\"";
  }
  if (opensPlayScene && !OpenPlayScene(options.endless)) {
    Stop();
    return "the menu did not open";
  }
  return {};
}

bool GameApp::OpenPlayScene(bool endless) {
  // The splash runs its course in frames of the headless loop's length, until the menu has
  // started.
  constexpr float kFrameSeconds = 1.f / 60;
  constexpr int kMaxSplashFrames = 600;
  auto onMenu = [] {
    return MainScript::instance && engine::SceneManager::GetActiveScene().name() == MenuScene::kName;
  };
  for (int i = 0; i < kMaxSplashFrames && !onMenu(); ++i) Frame(kFrameSeconds);
  if (!onMenu()) return false;
  Frame(0);
  if (endless) {
    MainScript::instance->OpenEndlessGame();
  } else {
    MainScript::instance->OnPlayButtonPressed();
  }
  // Frames of no time: the play scene loads and its controller starts. The first command then
  // finds the game on the board.
  const std::string name = endless ? EndlessScene::kName : LevelScene::kName;
  constexpr int kMaxLoadFrames = 10;
  for (int i = 0; i < kMaxLoadFrames && engine::SceneManager::GetActiveScene().name() != name; ++i) Frame(0);
  Frame(0);
  return true;
}

void GameApp::Frame(float realDeltaSeconds) {
  engine::Engine::Tick(realDeltaSeconds);
  if (platform::SystemClock::IsFixed()) platform::SystemClock::Advance(realDeltaSeconds);
}

void GameApp::Stop() {
  if (!engine::Engine::IsInitialized()) return;
  engine::Engine::SendApplicationQuit();
  engine::Engine::Shutdown();
}

fs::path GameApp::DataDirFor(const AppOptions& options) {
  return options.dataDir.empty() ? AppPaths::DefaultDataDir() : fs::path(options.dataDir);
}

const std::string& GameApp::dataDir() { return Current().dataDir; }
const std::string& GameApp::assetsDir() { return Current().assetsDir; }
