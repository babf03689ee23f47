/*
 * Splits varying frame times into fixed steps. After BeginFrame the caller repeats BeginFixedStep
 * and EndFixedStep until the former returns false; the remainder carries over. With a 0.02 s step,
 * a 0.05 s frame runs two steps and leaves 0.01.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times are floats, so a backlog of exactly one step may come out a hair short.
constexpr double kStepTolerance = 1e-6;
}  // namespace

Clock::Clock(float fixedDelta, int maxSteps) : fixedDeltaTime(fixedDelta), maxFixedStepsPerFrame(maxSteps) {}

void Clock::BeginFrame(float realDeltaSeconds) {
  double real = std::max(0.f, realDeltaSeconds);
  ++frameCount;
  inFrame = true;
  unscaledDeltaTime = real;
  unscaledTime += real;
  deltaTime = real * timeScale;
  time += deltaTime;
  accumulator += deltaTime;
  stepsThisFrame_ = 0;
}

bool Clock::BeginFixedStep() {
  double step = fixedDeltaTime;
  if (accumulator + step * kStepTolerance < step) return false;
  if (stepsThisFrame_ >= maxFixedStepsPerFrame) {
    // At the cap, whole overdue steps are dropped so that slow frames do not pile up work.
    accumulator = std::fmod(accumulator, step);
    return false;
  }
  ++stepsThisFrame_;
  ++fixedStepCount;
  inFixedTimeStep = true;
  return true;
}

void Clock::EndFixedStep() {
  inFixedTimeStep = false;
  accumulator = std::max(0.0, accumulator - fixedDeltaTime);
  fixedTime += fixedDeltaTime;
}

}  // namespace engine
