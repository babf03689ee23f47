/*
 * Turns lists of timed keys into poses and writes them onto a transform hierarchy. Apply looks
 * each track's bone up by path and passes its keys to Sample, which searches and blends without
 * touching the scene. Neither keeps anything between calls, so times may be applied in any order.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
AnimationKey AnimationClip::Sample(const BoneTrack& track, float t) {
  const auto& keys = track.keys;
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front();
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const AnimationKey& a = keys[i];
    const AnimationKey& b = keys[i + 1];
    // Equality moves on to the next pair, so of two later keys sharing a time the second wins and
    // the pose jumps there.
    if (t >= b.time) continue;
    const float span = b.time - a.time;
    const float u = TweenRunner::Evaluate(a.ease, span > 0 ? (t - a.time) / span : 1);
    AnimationKey pose = b;
    pose.time = t;
    pose.position = Vector2::Lerp(a.position, b.position, u);
    pose.rotation = Mathf::Lerp(a.rotation, b.rotation, u);
    pose.scale = Vector2::Lerp(a.scale, b.scale, u);
    pose.alpha = Mathf::Lerp(a.alpha, b.alpha, u);
    return pose;
  }
  return keys.back();
}

void AnimationClip::Apply(Transform& root, float t) const {
  for (const BoneTrack& track : tracks) {
    Transform* bone = track.bone.empty() ? &root : root.Find(track.bone);
    if (!bone) continue;
    const AnimationKey pose = Sample(track, t);
    // Keys are two-dimensional, so the bone's own depth is carried over.
    const float z = bone->localPosition().z;
    bone->SetLocalPosition({pose.position.x, pose.position.y, z});
    bone->SetLocalRotation(pose.rotation);
    bone->SetLocalScale({pose.scale.x, pose.scale.y, 1});
    if (auto* sprite = bone->gameObject().GetComponent<SpriteRenderer>()) sprite->color.a = pose.alpha;
  }
}

}  // namespace engine
