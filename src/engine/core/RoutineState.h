#pragma once
// The shared state of one started routine and of the routines it awaits (its whole stack).
// Owned by the RoutineScheduler; RoutineHandles observe it weakly.
#include <coroutine>
#include <functional>

#include "engine/core/Routine.h"

namespace engine {

enum class RoutineWait { None, Frame, FixedStep, Seconds, RealtimeSeconds, Until };

struct RoutineState {
  Component* owner = nullptr;
  std::coroutine_handle<Routine::promise_type> root;  // the outermost frame; owns the inner ones
  std::coroutine_handle<> resumePoint;                // the innermost frame, suspended on a wait
  RoutineWait wait = RoutineWait::None;
  double wakeAt = 0;          // game or unscaled seconds
  long long suspendedAt = 0;  // frame count, or fixed step count for FixedStep
  std::function<bool()> predicate;
  bool stopped = false;
  bool finished = false;
  bool running = false;  // its frame is executing: never destroy it now
};

}  // namespace engine
