/*
 * Forwards the static engine calls to the one EngineContext. Init builds that context and Shutdown
 * deletes it; calls such as Tick or config fetch it through Get, which asserts that it exists, so
 * Init has to come first. IsInitialized and Shutdown also work without a context.
 */
#include "engine/runtime/Engine.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/EngineContext.h"

namespace engine {

void Engine::Init(const EngineConfig& config) { Init(config, nullptr, nullptr); }

void Engine::Init(const EngineConfig& config, std::unique_ptr<RenderBackend> renderer) {
  Init(config, std::move(renderer), nullptr);
}

void Engine::Init(const EngineConfig& config, std::unique_ptr<RenderBackend> renderer,
                  std::unique_ptr<AudioBackend> audio) {
  // Create asserts that no context exists, so a running engine has to go before the new one is
  // built.
  if (EngineContext::TryGet()) {
    Log::Warning("Engine::Init: the engine was running; shutting it down first");
    Shutdown();
  }
  // audio() dereferences the stored pointer, so a null backend is replaced here; a null renderer
  // is passed on as it is.
  if (!audio) audio = std::make_unique<SilentAudioBackend>();
  EngineContext::Create(config, std::move(renderer), std::move(audio));
}

void Engine::Shutdown() { EngineContext::Destroy(); }

bool Engine::IsInitialized() { return EngineContext::TryGet() != nullptr; }

const EngineConfig& Engine::config() { return EngineContext::Get().config; }

void Engine::Tick(float realDeltaSeconds) { EngineContext::Get().Tick(realDeltaSeconds); }

void Engine::SendApplicationPause(bool paused) {
  EngineContext::Get().core.ForEachActiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationQuit() {
  EngineContext::Get().core.ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

// Sets a flag that Tick does not read, so the current frame still runs to its end.
void Engine::RequestQuit() { EngineContext::Get().quitRequested = true; }

bool Engine::QuitRequested() { return EngineContext::Get().quitRequested; }

RenderBackend& Engine::renderer() { return EngineContext::Get().render->backend(); }

AudioBackend& Engine::audio() { return *EngineContext::Get().audio; }

}  // namespace engine
