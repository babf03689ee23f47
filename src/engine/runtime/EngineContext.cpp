/*
 * Builds, runs and tears down the single engine state behind a file-local pointer. Create fills
 * the pointer, Get and TryGet hand it out, and Destroy clears it after the deletion. Tick drives
 * the shared clock, core, tweens, renderer and file writer through one frame, with the fixed steps
 * as an inner loop.
 */
#include "engine/runtime/EngineContext.h"

#include <cassert>
#include <chrono>
#include <random>

#include "engine/audio/AudioBackend.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

EngineContext* g_context = nullptr;

// A nonzero seed is used as it is, so runs can be repeated; zero mixes the clock with a random
// device.
uint64_t SeedFrom(unsigned long long configured) {
  if (configured != 0) return configured;
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^ std::random_device{}();
}

}  // namespace

// physicsWorld, settings and core are built from members declared before them, so the declaration
// order in the class matters. An empty assetsDir gives an empty font path, not "/Fonts" at the
// file system root.
EngineContext::EngineContext(const EngineConfig& cfg, std::unique_ptr<RenderBackend> renderer,
                             std::unique_ptr<AudioBackend> audioBackend)
    : config(cfg),
      physicsWorld(physicsSettings),
      settings(cfg.dataDir, writer),
      audio(std::move(audioBackend)),
      render(
          std::make_unique<RenderSystem>(std::move(renderer), cfg.assetsDir.empty() ? "" : cfg.assetsDir + "/Fonts")),
      input(Canvas::PointerHooks()),
      core(cfg.fixedDeltaTime, cfg.maxFixedStepsPerFrame, SeedFrom(cfg.randomSeed), physicsWorld) {}

// The files changed in the last frame reach the disk while the objects that encode them still live.
EngineContext::~EngineContext() { writer.Flush(); }

EngineContext* EngineContext::TryGet() { return g_context; }

EngineContext& EngineContext::Get() {
  assert(g_context && "engine::Engine::Init has not run");
  return *g_context;
}

void EngineContext::Create(const EngineConfig& config, std::unique_ptr<RenderBackend> renderer,
                           std::unique_ptr<AudioBackend> audio) {
  assert(!g_context && "the engine is already initialised");
  g_context = new EngineContext(config, std::move(renderer), std::move(audio));
}

void EngineContext::Destroy() {
  // The pointer stays set while the context is torn down: destructors of objects still use it.
  delete g_context;
  g_context = nullptr;
}

void EngineContext::Tick(float realDeltaSeconds) {
  Clock& clock = core.clock;
  clock.BeginFrame(realDeltaSeconds);
  Input::DispatchPendingEvents();
  core.RunPendingStarts();
  RunFixedSteps();
  core.RunUpdate();
  tweens.Update(static_cast<float>(clock.deltaTime));
  core.routines.RunFrame();
  core.routines.FreeStopped();
  core.ApplyDestroyQueue();
  core.scenes.ApplyPending(clock.frameCount);
  // The destroy queue and the scene change come after the first sweep, so routines they stop are
  // swept here.
  core.routines.FreeStopped();
  render->RenderFrame();
  writer.EndFrame();
  clock.EndFrame();
}

void EngineContext::RunFixedSteps() {
  // With a fixedDeltaTime of 0.02 and 0.05 s accumulated, the body runs twice.
  while (core.clock.BeginFixedStep()) {
    core.RunFixedUpdate();
    physicsWorld.Step(core.clock.fixedDeltaTime);
    physicsWorld.DeliverContacts();
    core.routines.RunFixedStep();
    core.routines.FreeStopped();
    core.clock.EndFixedStep();
  }
}

}  // namespace engine
