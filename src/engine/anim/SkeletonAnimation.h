#pragma once
// Stand-in for the one-shot skeletal animation player: PlayOnce(name) shows the named animation
// (a scale-and-fade flourish of the object's sprites) for its duration and then reports completion.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class SkeletonAnimation : public Component {
 public:
  void PlayOnce(const std::string& animation, float durationSeconds = 1.0f,
                std::function<void()> onComplete = {});
  bool isPlaying() const { return playing_; }
  const std::string& current() const { return current_; }
  void Update() override;

 private:
  std::string current_;
  float elapsed_ = 0, duration_ = 0;
  bool playing_ = false;
  std::function<void()> onComplete_;
};

}  // namespace engine
