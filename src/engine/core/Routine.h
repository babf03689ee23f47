#pragma once
// Routines: C++20 coroutines started on a Component. A routine runs until its first co_await when
// it is started, then resumes when what it waits for has happened:
//   Routine EndTurnWait(float t) { co_await WaitSeconds(t); ... }
// Stopped by StopCoroutine/StopAllCoroutines, by deactivating the object, and by destroying it;
// a stopped routine is never resumed again and its frame is freed at a safe point of the frame.
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineState;

/// The return type of every routine. Move-only; handed to Component::StartCoroutine, or awaited
/// from another routine (the awaiting routine resumes when the inner one finishes).
class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      /// Hands control back to the awaiting routine, unless the routine was stopped meanwhile.
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& o) noexcept;
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine from inside another runs it as a child.
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting);
  void await_resume() const noexcept {}

  /// Gives up the frame (StartCoroutine takes it).
  std::coroutine_handle<promise_type> release();

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_{};
};

/// Identifies a started routine for StopCoroutine. Reads as not running once it ends or stops.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const;
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

// ---- Awaitables (use only inside a routine) ----

/// Resumes in the next frame, after Update.
struct WaitForFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

/// Resumes after the next fixed step's physics callbacks.
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

/// Resumes once this many seconds of game time (scaled by Time::timeScale) have passed,
/// checked once per frame after Update. Zero or less still waits one frame.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

/// Like WaitSeconds in unscaled time (runs while the game is paused with time scale 0).
struct WaitSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

/// Resumes in the first frame (after Update) in which the predicate holds; checked every frame.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

}  // namespace engine
