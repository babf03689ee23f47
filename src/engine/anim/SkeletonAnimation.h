#pragma once
// The one-shot skeletal animation player: PlayOnce(name) plays the clip added under that name
// (its bones are the object's children, AnimationClip) for the clip's length, leaves the last
// pose and then reports completion. A name without a clip plays as a scale pulse of the object
// for the given duration. A component on the animated object; advanced in its Update, in game time.
#include <functional>
#include <map>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SkeletonAnimation : public Component {
 public:
  /// Makes clip playable as name (a second clip of the same name replaces the first).
  void AddAnimation(const std::string& name, AnimationClip clip);
  bool HasAnimation(const std::string& name) const { return clips_.count(name) > 0; }
  /// Plays name once from its start; durationSeconds only applies to a name without a clip.
  void PlayOnce(const std::string& animation, float durationSeconds = 1.0f, std::function<void()> onComplete = {});
  /// Seconds since the current animation began.
  float elapsed() const { return elapsed_; }
  bool isPlaying() const { return playing_; }
  const std::string& current() const { return current_; }
  void Update() override;

 private:
  void Finish();
  const AnimationClip* Clip() const;
  std::map<std::string, AnimationClip> clips_;
  Vector3 baseScale_{1, 1, 1};
  std::string current_;
  float elapsed_ = 0, duration_ = 0;
  bool playing_ = false;
  std::function<void()> onComplete_;
};

}  // namespace engine
