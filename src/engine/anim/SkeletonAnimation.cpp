#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr float kPulse = 0.15f;  // the flourish grows the object by this fraction at its peak
}

void SkeletonAnimation::PlayOnce(const std::string& animation, float durationSeconds,
                                 std::function<void()> onComplete) {
  if (playing_) transform().SetLocalScale(baseScale_);
  baseScale_ = transform().localScale();
  current_ = animation;
  elapsed_ = 0;
  duration_ = durationSeconds;
  playing_ = true;
  onComplete_ = std::move(onComplete);
}

void SkeletonAnimation::Update() {
  if (!playing_) return;
  elapsed_ += Time::deltaTime();
  if (elapsed_ >= duration_) {
    Finish();
    return;
  }
  float grow = 1 + kPulse * std::sin(Mathf::PI * elapsed_ / duration_);
  transform().SetLocalScale(baseScale_ * grow);
}

void SkeletonAnimation::Finish() {
  transform().SetLocalScale(baseScale_);
  playing_ = false;
  // The callback may play the next animation at once.
  if (auto done = std::move(onComplete_)) done();
}

}  // namespace engine
