#pragma once
// The engine context and the frame loop. One frame runs, in this order:
//   1. input events (pointer, keys) are dispatched to UI controls and pointer areas;
//   2. pending Start calls;
//   3. fixed steps for the accumulated game time (0.02 s each, at most maxFixedStepsPerFrame):
//      FixedUpdate, the physics step, collision and trigger callbacks, routines waiting for the
//      fixed step;
//   4. Update, then the tweens;
//   5. routines waiting for a frame, for seconds or for a predicate;
//   6. queued destruction, then a queued scene load;
//   7. rendering (skipped by the null renderer).
// All engine state lives in one EngineContext so that tests can reset it between cases.
#include <memory>
#include <string>

namespace engine {

class RenderBackend;
class AudioBackend;
class Input;

struct EngineConfig {
  std::string assetsDir;  // root of Config/, Sprites/...
  std::string dataDir;    // persistent per-application data directory
  float fixedDeltaTime = 0.02f;
  int maxFixedStepsPerFrame = 8;
  unsigned long long randomSeed = 0;  // 0: seeded from the clock
};

class Engine {
 public:
  /// Creates the context with the given backends (left out or nullptr: the null renderer /
  /// silent audio). Overloads rather than default arguments, so that callers need not see the
  /// backend classes.
  static void Init(const EngineConfig& config);
  static void Init(const EngineConfig& config, std::unique_ptr<RenderBackend> renderer);
  static void Init(const EngineConfig& config, std::unique_ptr<RenderBackend> renderer,
                   std::unique_ptr<AudioBackend> audio);
  /// Destroys every object and scene and frees the backends. Safe to call when not initialised.
  static void Shutdown();
  static bool IsInitialized();
  static const EngineConfig& config();

  /// Runs one frame that advanced realDeltaSeconds of wall time (scaled by Time::timeScale).
  static void Tick(float realDeltaSeconds);
  /// Application pause/resume and quit callbacks to every live component.
  static void SendApplicationPause(bool paused);
  static void SendApplicationQuit();
  /// Asks the window loop to stop after this frame.
  static void RequestQuit();
  static bool QuitRequested();

  static RenderBackend& renderer();
  static AudioBackend& audio();
};

}  // namespace engine
