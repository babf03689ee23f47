#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

using PromiseHandle = std::coroutine_handle<Routine::promise_type>;

// Every frame that awaits our awaitables is a Routine, so its promise type is known.
RoutineState& StateOf(std::coroutine_handle<> frame) {
  return *PromiseHandle::from_address(frame.address()).promise().state;
}

// A routine of an object that is being destroyed is not resumed: it goes with the object at the
// end of the frame, and until then it would act on a thing that is already gone for the game.
bool Resumable(const RoutineState& state) { return !state.stopped && !state.owner->gameObject().IsDestroying(); }

// Wake times are sums of float frame times; a wait that is due to the microsecond is due.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  PromiseHandle frame = routine.release();
  assert(frame && "StartCoroutine needs a routine that was not started or awaited yet");
  auto state = std::make_shared<RoutineState>();
  state->owner = &owner;
  state->root = frame;
  state->resumePoint = frame;
  frame.promise().state = state;
  routines_.push_back(state);
  std::vector<std::weak_ptr<RoutineState>>& mine = byOwner_[&owner];
  std::erase_if(mine, [](const std::weak_ptr<RoutineState>& s) { return s.expired(); });
  mine.push_back(state);
  Resume(*state);
  return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
  if (auto state = routine.state().lock()) state->stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
  auto mine = byOwner_.find(&owner);
  if (mine == byOwner_.end()) return;
  for (const std::weak_ptr<RoutineState>& weak : mine->second)
    if (std::shared_ptr<RoutineState> state = weak.lock()) state->stopped = true;
  byOwner_.erase(mine);
}

void RoutineScheduler::Suspend(std::coroutine_handle<> frame, RoutineWait wait, double wakeAt,
                               std::function<bool()> predicate) {
  RoutineState& state = StateOf(frame);
  state.resumePoint = frame;
  state.wait = wait;
  state.wakeAt = wakeAt;
  state.predicate = std::move(predicate);
  state.suspendedAt = wait == RoutineWait::FixedStep ? fixedPhases_ : clock_.frameCount;
}

void RoutineScheduler::RunFixedStep() {
  // A routine parked during this step's FixedUpdate resumes now; one parked here, in the next step.
  long long phase = ++fixedPhases_;
  snapshot_ = routines_;
  for (auto& state : snapshot_)
    if (state->wait == RoutineWait::FixedStep && state->suspendedAt < phase && Resumable(*state)) Resume(*state);
  snapshot_.clear();
}

void RoutineScheduler::RunFrame() {
  // A routine parked in this frame (in Update or right here) waits at least until the next one.
  snapshot_ = routines_;
  for (auto& state : snapshot_) {
    if (!Resumable(*state) || state->suspendedAt >= clock_.frameCount) continue;
    bool due = false;
    switch (state->wait) {
      case RoutineWait::Frame: due = true; break;
      case RoutineWait::Seconds: due = clock_.time + kTimeTolerance >= state->wakeAt; break;
      case RoutineWait::RealtimeSeconds: due = clock_.unscaledTime + kTimeTolerance >= state->wakeAt; break;
      case RoutineWait::Until: due = state->predicate(); break;
      case RoutineWait::FixedStep:
      case RoutineWait::None: break;
    }
    if (due && Resumable(*state)) Resume(*state);
  }
  snapshot_.clear();
}

void RoutineScheduler::FreeStopped() {
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& state) {
    if (!(state->stopped || state->finished) || state->running) return false;
    state->stopped = true;
    state->root.destroy();
    state->root = {};
    return true;
  });
}

void RoutineScheduler::Clear() {
  for (auto& state : routines_) state->stopped = true;
  FreeStopped();
  byOwner_.clear();
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.wait = RoutineWait::None;
  state.predicate = nullptr;
  std::coroutine_handle<> frame = state.resumePoint;
  state.resumePoint = {};
  state.running = true;
  frame.resume();
  state.running = false;
}

}  // namespace engine
