/*
 * Passes reads and writes on to state_; without one it reads as not done, at progress 0.
 */
#include "engine/core/SceneLoader.h"

namespace engine {

bool AsyncOperation::isDone() const { return state_ && state_->isDone; }

float AsyncOperation::progress() const { return state_ ? state_->progress : 0.f; }

void AsyncOperation::SetAllowSceneActivation(bool allow) {
  if (state_) state_->allowSceneActivation = allow;
}

}  // namespace engine
