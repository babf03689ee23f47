/*
 * Reads the context's clock and narrows its values to float for the game. Getters fall back to a
 * stopped clock when there is no context, whereas the two setters go straight to the context's own
 * clock.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/CoreContext.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Before Engine::Init the clock reads as a clock that has not started.
const Clock& ReadClock() {
  static const Clock stopped(0.02f, 8);
  CoreContext* context = CoreContext::TryGet();
  return context ? context->clock : stopped;
}
}  // namespace

float Time::time() { return static_cast<float>(ReadClock().time); }

float Time::deltaTime() {
  const Clock& c = ReadClock();
  // Code that scales movement by deltaTime thus works unchanged in a fixed step.
  return c.inFixedTimeStep ? c.fixedDeltaTime : static_cast<float>(c.deltaTime);
}

float Time::fixedDeltaTime() { return ReadClock().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float seconds) {
  // fixedInterpolation divides by this step, so zero must not get through.
  if (seconds <= 0) {
    Log::Error("Time::SetFixedDeltaTime: " + std::to_string(seconds) + " s is not a positive step");
    return;
  }
  CoreContext::Get().clock.fixedDeltaTime = seconds;
}

float Time::fixedTime() { return static_cast<float>(ReadClock().fixedTime); }

float Time::timeScale() { return ReadClock().timeScale; }

void Time::SetTimeScale(float scale) { CoreContext::Get().clock.timeScale = std::max(0.f, scale); }

float Time::unscaledTime() { return static_cast<float>(ReadClock().unscaledTime); }

float Time::unscaledDeltaTime() { return static_cast<float>(ReadClock().unscaledDeltaTime); }

long long Time::frameCount() { return ReadClock().frameCount; }

bool Time::inFixedTimeStep() { return ReadClock().inFixedTimeStep; }

float Time::fixedInterpolation() {
  const Clock& c = ReadClock();
  // With 0.005 s accumulated and a step of 0.02 s this gives 0.25; the clamp covers an accumulator
  // holding more than one step.
  return std::clamp(static_cast<float>(c.accumulator / c.fixedDeltaTime), 0.f, 1.f);
}

}  // namespace engine
