#pragma once
// All engine state in one place: created by Engine::Init, destroyed by Engine::Shutdown, so that
// every test case starts from a fresh engine. Internal to src/engine; game code uses the static
// facades (Time, SceneManager, Input, Physics2D, Resources...). Runs the frame loop documented in
// Engine.h.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/CoreContext.h"
#include "engine/files/FileWriter.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsFile.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasRegistry.h"

namespace engine {

class AudioBackend;
class Camera;
class RenderSystem;

class EngineContext {
 public:
  EngineContext(const EngineConfig& config, std::unique_ptr<RenderBackend> renderer,
                std::unique_ptr<AudioBackend> audio);
  ~EngineContext();
  EngineContext(const EngineContext&) = delete;
  EngineContext& operator=(const EngineContext&) = delete;

  /// The live context, or nullptr outside Init/Shutdown.
  static EngineContext* TryGet();
  /// The live context; asserts that the engine is initialised.
  static EngineContext& Get();
  static void Create(const EngineConfig& config, std::unique_ptr<RenderBackend> renderer,
                     std::unique_ptr<AudioBackend> audio);
  static void Destroy();

  /// One frame in the order of Engine.h.
  void Tick(float realDeltaSeconds);

  // Declared in teardown order's reverse: the core context goes first and takes every object with
  // it, while the systems that components talk to in their destructors are still alive.
  EngineConfig config;
  PhysicsSettings physicsSettings;
  PhysicsWorld physicsWorld;  // the one Box2D world; every scene borrows it
  std::unordered_map<std::string, Resources::TemplateBuilder> templates;
  FileWriter writer;  // outlives the settings and every object, which flush into it as they go
  SettingsFile settings;
  TweenRunner tweens;
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<RenderSystem> render;
  InputState input;
  CanvasRegistry canvases;
  std::vector<Camera*> cameras;  // every live camera, oldest first
  bool quitRequested = false;
  CoreContext core;

 private:
  void RunFixedSteps();
};

}  // namespace engine
