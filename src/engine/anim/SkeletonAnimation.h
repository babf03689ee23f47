#pragma once
// Stand-in for the one-shot skeletal animation player: PlayOnce(name) shows the named animation
// as a scale pulse of the object for its duration and then reports completion. A component on
// the animated object; advanced in its Update, in game time.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SkeletonAnimation : public Component {
 public:
  void PlayOnce(const std::string& animation, float durationSeconds = 1.0f, std::function<void()> onComplete = {});
  bool isPlaying() const { return playing_; }
  const std::string& current() const { return current_; }
  void Update() override;

 private:
  void Finish();
  Vector3 baseScale_{1, 1, 1};
  std::string current_;
  float elapsed_ = 0, duration_ = 0;
  bool playing_ = false;
  std::function<void()> onComplete_;
};

}  // namespace engine
