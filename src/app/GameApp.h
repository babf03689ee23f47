#pragma once
// Starts and stops the game around the engine: finds the directories, fixes the clock and seeds
// the random source, starts the engine with the given backends, registers the scenes and the
// driver's hooks and loads the first scene. main() and the integration tests use it, so both run
// the same game. One game per process at a time.
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "engine/audio/AudioBackend.h"
#include "engine/render/RenderBackend.h"

class GameApp {
 public:
  /// Starts the game; renderer and audio may be nullptr (the null renderer, silence). Returns an
  /// empty string on success, else what went wrong (bad --clock, unknown scene, unusable data
  /// directory), with the engine shut down again.
  static std::string Start(const AppOptions& options, std::unique_ptr<engine::RenderBackend> renderer = nullptr,
                           std::unique_ptr<engine::AudioBackend> audio = nullptr);
  /// Runs one frame of realDeltaSeconds and moves a fixed clock on by the same time.
  static void Frame(float realDeltaSeconds);
  /// Sends the quit callbacks and shuts the engine down. Safe when not started.
  static void Stop();

  /// The data directory options name: --data-dir, else the default one.
  static std::filesystem::path DataDirFor(const AppOptions& options);
  /// The data directory and asset root the running game uses.
  static const std::string& dataDir();
  static const std::string& assetsDir();

 private:
  static void RegisterScenes();
  static void RegisterDriverHooks();
  /// --level and --endless: runs the splash until the menu has started, then the menu's play (at
  /// GameControll::levelPlaying) or endless operation until that play scene is playing. False
  /// when the menu never opened.
  static bool OpenPlayScene(bool endless);
};
