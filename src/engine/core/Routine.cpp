/*
 * Connects coroutine frames to the scheduler: each wait parks its frame there with a condition,
 * and the scheduler resumes it later. A routine awaited by another shares its RoutineState, so one
 * stop flag covers the whole chain. A Routine destroys its frame unless release has handed it
 * over.
 */
#include "engine/core/Routine.h"

#include <cassert>
#include <exception>
#include <string>

#include "engine/core/CoreContext.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineState.h"

namespace engine {

namespace {

using PromiseHandle = std::coroutine_handle<Routine::promise_type>;

RoutineScheduler& Scheduler() { return CoreContext::Get().routines; }

}  // namespace

Routine Routine::promise_type::get_return_object() { return Routine(PromiseHandle::from_promise(*this)); }

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(PromiseHandle h) noexcept {
  promise_type& promise = h.promise();
  if (promise.continuation) {
    // The state is shared, so an inner routine must not mark it finished; that is left to the
    // root. When stopped, the no-op handle returns control to whoever resumed the chain.
    if (!promise.state->stopped) return promise.continuation;
  } else {
    promise.state->finished = true;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log::Error("a routine stopped on an exception: " + what);
  // Final suspension comes next and sees this flag, so an exception in an inner routine also keeps
  // the awaiting ones from going on.
  state->stopped = true;
}

Routine::Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) {
  assert(handle_ && "this routine was already started or awaited");
  promise_type& inner = handle_.promise();
  // Reads the awaiting frame as a Routine's, so no other coroutine type may await one.
  inner.state = PromiseHandle::from_address(awaiting.address()).promise().state;
  inner.continuation = awaiting;
  return handle_;
}

std::coroutine_handle<Routine::promise_type> Routine::release() {
  auto h = handle_;
  handle_ = {};
  return h;
}

bool RoutineHandle::running() const {
  auto state = state_.lock();
  return state && !state->stopped && !state->finished;
}

void WaitForFrame::await_suspend(std::coroutine_handle<> h) { Scheduler().Suspend(h, RoutineWait::Frame); }

void WaitForFixedUpdate::await_suspend(std::coroutine_handle<> h) { Scheduler().Suspend(h, RoutineWait::FixedStep); }

void WaitSeconds::await_suspend(std::coroutine_handle<> h) {
  // The deadline is fixed at suspension: at time 10, a wait of 2.5 is due at 12.5.
  Scheduler().Suspend(h, RoutineWait::Seconds, CoreContext::Get().clock.time + seconds);
}

void WaitSecondsRealtime::await_suspend(std::coroutine_handle<> h) {
  Scheduler().Suspend(h, RoutineWait::RealtimeSeconds, CoreContext::Get().clock.unscaledTime + seconds);
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) { Scheduler().Suspend(h, RoutineWait::Until, 0, predicate); }

}  // namespace engine
