#pragma once
// The game clock behind Time: frame and fixed-step bookkeeping with the accumulator.
// Owned by the CoreContext; advanced only by the frame loop.

namespace engine {

class Clock {
 public:
  Clock(float fixedDeltaTime, int maxFixedStepsPerFrame);

  /// Starts a frame that took realDeltaSeconds of wall time.
  void BeginFrame(float realDeltaSeconds);
  /// True when another fixed step is due in this frame; the step lasts until EndFixedStep.
  /// After maxFixedStepsPerFrame steps the rest of the backlog is dropped, so a long stall slows
  /// the game down instead of running a burst of steps.
  bool BeginFixedStep();
  void EndFixedStep();
  void EndFrame() { inFrame = false; }
  /// The frame that a request made now belongs to: the running one, or between frames the next.
  long long currentOrNextFrame() const { return inFrame ? frameCount : frameCount + 1; }

  double time = 0, deltaTime = 0;
  double unscaledTime = 0, unscaledDeltaTime = 0;
  double fixedTime = 0;
  float fixedDeltaTime;
  float timeScale = 1;
  long long frameCount = 0;
  long long fixedStepCount = 0;
  bool inFixedTimeStep = false;
  bool inFrame = false;
  int maxFixedStepsPerFrame;
  double accumulator = 0;

 private:
  int stepsThisFrame_ = 0;
};

}  // namespace engine
