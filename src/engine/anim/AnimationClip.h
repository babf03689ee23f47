#pragma once
// A tweened animation of an object and its parts ("bones": children found by path), as the
// skeletal player plays it: per bone a list of keys with the local position, turn, scale and the
// opacity of the bone's sprite at a time, eased from each key to the next (the tweens' easings). Before its first key
// a bone holds that key's pose, after its last key the last one. Plain data, built by scene code.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

struct AnimationKey {
  float time = 0;  // seconds from the start
  Vector2 position{0, 0};
  float rotation = 0;  // degrees about z
  Vector2 scale{1, 1};
  float alpha = 1;           // of the bone's SpriteRenderer, if it has one
  Ease ease = Ease::Linear;  // from this key to the next
};

struct BoneTrack {
  std::string bone;                // child path under the animated object; empty for the object itself
  std::vector<AnimationKey> keys;  // in time order
};

struct AnimationClip {
  float duration = 1;
  std::vector<BoneTrack> tracks;

  /// The pose of track at t seconds.
  static AnimationKey Sample(const BoneTrack& track, float t);
  /// Puts every bone found under root in its pose at t seconds.
  void Apply(Transform& root, float t) const;
};

}  // namespace engine
