#pragma once
// Runs the routines of every component: starts them, resumes them at the frame's two routine
// points (after the fixed step's physics, after Update) and frees the frames of stopped and
// finished ones at safe points. Owned by the CoreContext.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/RoutineState.h"

namespace engine {

class Clock;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Takes the routine's frame and runs it up to its first wait.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(const RoutineHandle& routine);
  void StopAll(const Component& owner);
  /// Parks the routine whose innermost frame is `frame` on a wait (called by the awaitables).
  void Suspend(std::coroutine_handle<> frame, RoutineWait wait, double wakeAt = 0,
               std::function<bool()> predicate = {});

  /// Resumes the routines waiting for the fixed step; runs after its collision callbacks.
  void RunFixedStep();
  /// Resumes routines waiting for a frame, for seconds or for a predicate; runs after Update.
  void RunFrame();
  /// Destroys the frames of stopped and finished routines that are not executing.
  void FreeStopped();
  /// Destroys every frame (engine shutdown).
  void Clear();

 private:
  void Resume(RoutineState& state);
  const Clock& clock_;
  long long fixedPhases_ = 0;  // fixed-step routine points begun so far
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<std::shared_ptr<RoutineState>> snapshot_;
  // The routines started by each component, so that deactivating one object does not walk every
  // routine of the game (a volley's hit effects deactivate by the hundred each second).
  std::unordered_map<const Component*, std::vector<std::weak_ptr<RoutineState>>> byOwner_;
};

}  // namespace engine
