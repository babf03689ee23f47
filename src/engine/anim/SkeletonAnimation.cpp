/*
 * Advances one animation at a time, either by sampling its clip or, for a name without one, by
 * pulsing the scale. PlayOnce sets the state, Update moves it on by game time, and Finish settles
 * the end pose and reports. The kind is looked up by name on each call, not stored.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr float kPulse = 0.15f;  // the flourish grows the object by this fraction at its peak
}

void SkeletonAnimation::AddAnimation(const std::string& name, AnimationClip clip) { clips_[name] = std::move(clip); }

const AnimationClip* SkeletonAnimation::Clip() const {
  auto it = clips_.find(current_);
  return it == clips_.end() ? nullptr : &it->second;
}

void SkeletonAnimation::PlayOnce(const std::string& animation, float durationSeconds,
                                 std::function<void()> onComplete) {
  // An interrupted pulse leaves the object enlarged; without this reset the enlarged scale would
  // be taken as the next baseScale_.
  if (playing_ && !Clip()) transform().SetLocalScale(baseScale_);
  current_ = animation;
  elapsed_ = 0;
  playing_ = true;
  onComplete_ = std::move(onComplete);
  if (const AnimationClip* clip = Clip()) {
    duration_ = clip->duration;
    clip->Apply(transform(), 0);
    return;
  }
  baseScale_ = transform().localScale();
  duration_ = durationSeconds;
}

void SkeletonAnimation::Update() {
  if (!playing_) return;
  elapsed_ += Time::deltaTime();
  if (elapsed_ >= duration_) {
    Finish();
    return;
  }
  if (const AnimationClip* clip = Clip()) {
    clip->Apply(transform(), elapsed_);
    return;
  }
  // Half a sine wave: the factor is 1.15 halfway through and back at 1 at the end.
  float grow = 1 + kPulse * std::sin(Mathf::PI * elapsed_ / duration_);
  transform().SetLocalScale(baseScale_ * grow);
}

void SkeletonAnimation::Finish() {
  if (const AnimationClip* clip = Clip())
    clip->Apply(transform(), clip->duration);
  else
    transform().SetLocalScale(baseScale_);
  // Cleared before the callback, since clearing it afterwards would stop an animation started
  // there.
  playing_ = false;
  // The callback may play the next animation at once.
  if (auto done = std::move(onComplete_)) done();
}

}  // namespace engine
