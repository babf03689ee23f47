#include "app/GameApp.h"

#include <filesystem>

#include "app/AppPaths.h"
#include "app/DemoDriverHooks.h"
#include "app/Driver.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderBackend.h"
#include "platform/SystemClock.h"
#include "scenes/DemoScene.h"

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

void GameApp::RegisterScenes() { DemoScene::Register(); }

void GameApp::RegisterDriverHooks() {
  Driver::RegisterBuiltInConditions();
  DemoDriverHooks::Register();
}

std::string GameApp::Start(const AppOptions& options, std::unique_ptr<engine::RenderBackend> renderer,
                           std::unique_ptr<engine::AudioBackend> audio) {
  const fs::path dataDir = options.dataDir.empty() ? AppPaths::DefaultDataDir() : fs::path(options.dataDir);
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
  // Seeded explicitly so that --seed 0 is a seed like any other.
  if (options.seed) engine::Random::Seed(*options.seed);

  RegisterScenes();
  RegisterDriverHooks();
  engine::SceneManager::LoadScene(options.scene);
  // The load is applied at the end of a frame; a frame of no time makes the scene current.
  Frame(0);
  if (engine::SceneManager::GetActiveScene().name() != options.scene) {
    Stop();
    return "unknown scene \"" + options.scene + "\"";
  }
  return {};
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

const std::string& GameApp::dataDir() { return Current().dataDir; }
const std::string& GameApp::assetsDir() { return Current().assetsDir; }
