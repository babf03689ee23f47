/*
 * Builds the start effect as a set of pictures moved by one keyframed clip. Clip puts the sweep,
 * the ring and the sparks together as tracks; Build makes one child picture for each track, then
 * gives the clip to a player and the player to EffectStart. Tracks and children are matched by
 * name, and both loops run to kSparks, so a renamed or added part has to change in both places.
 */
#include "scenes/templates/StartFlourish.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "scenes/templates/PlaySprites.h"
#include "scenes/templates/PlayTemplates.h"
#include "scenes/templates/TemplateParts.h"
#include "screens/EffectStart.h"

using engine::AnimationKey;
using engine::BoneTrack;
using engine::Ease;
using engine::Vector2;
using P = PlayTemplates;

namespace {

// The sweep uses the whole length; the ring ends at 1.1 and the sparks by 1.05.
constexpr float kLength = 1.4f;
// How far the stars fly from the middle: just inside the walls.
constexpr float kSparkReach = 4.3f;

AnimationKey Key(float time, Vector2 position, float rotation, Vector2 scale, float alpha, Ease ease = Ease::OutQuad) {
  AnimationKey k;
  k.time = time;
  k.position = position;
  k.rotation = rotation;
  k.scale = scale;
  k.alpha = alpha;
  k.ease = ease;
  return k;
}

BoneTrack Sweep() {
  return {"Sweep",
          {Key(0.f, {0, 0}, 0, {0.1f, 0.5f}, 0.f), Key(0.3f, {0, 0}, 0, {1.05f, 1.f}, 1.f, Ease::Linear),
           Key(0.8f, {0, 0}, 0, {1.15f, 1.05f}, 0.85f, Ease::InOutQuad), Key(kLength, {0, 0}, 0, {1.25f, 0.8f}, 0.f)}};
}

BoneTrack Ring() {
  return {"Ring",
          {Key(0.f, {0, 0}, 0, {0.3f, 0.3f}, 0.f), Key(0.12f, {0, 0}, 0, {0.6f, 0.6f}, 1.f),
           Key(1.1f, {0, 0}, 0, {6.f, 6.f}, 0.f)}};
}

// The stars leave one after another, every other one a little later, and turn as they go.
BoneTrack Spark(int i) {
  // Eight steps of 45 degrees make a full turn. The offset of 22.5 keeps the stars off the axes:
  // star 0 flies at 22.5 degrees and star 7 at 337.5.
  const float angle = (22.5f + 45.f * i) * engine::Mathf::Deg2Rad;
  const Vector2 out{std::cos(angle) * kSparkReach, std::sin(angle) * kSparkReach * 0.8f};
  // Even stars start at 0.1 and odd ones at 0.15; their last keys, 0.9 later, fall at 1.0 and
  // 1.05.
  const float start = 0.1f + 0.05f * (i % 2);
  const float spin = i % 2 ? -300.f : 300.f;
  return {"Spark" + std::to_string(i),
          {Key(start, {0, 0}, 0, {0.2f, 0.2f}, 0.f, Ease::Linear),
           Key(start + 0.12f, out * 0.12f, spin * 0.1f, {0.55f, 0.55f}, 1.f),
           Key(start + 0.9f, out, spin, {0.3f, 0.3f}, 0.f)}};
}

}  // namespace

engine::AnimationClip StartFlourish::Clip() {
  engine::AnimationClip clip;
  clip.duration = kLength;
  clip.tracks = {Sweep(), Ring()};
  for (int i = 0; i < kSparks; ++i) clip.tracks.push_back(Spark(i));
  return clip;
}

engine::GameObject* StartFlourish::Build(engine::Transform* parent) {
  engine::GameObject* root = TemplateParts::Root("EffectStart", parent, 0);
  TemplateParts::Picture(*root, "Sweep", PlaySprites::Load("start_flourish"), {P::kFieldWidth, P::kFieldWidth * 0.5f},
                         TemplateParts::kOrderEffect);
  TemplateParts::Picture(*root, "Ring", PlaySprites::Load("burst_ring"), {1.f, 1.f}, TemplateParts::kOrderEffect);
  const engine::Sprite star = PlaySprites::Load("star_on");
  for (int i = 0; i < kSparks; ++i)
    TemplateParts::Picture(*root, "Spark" + std::to_string(i), star, {0.8f, 0.8f}, TemplateParts::kOrderEffect + 1);
  auto* player = root->AddComponent<engine::SkeletonAnimation>();
  // The name given here must equal effect->anim below, so both use kAnimation.
  player->AddAnimation(kAnimation, Clip());
  // Every bone starts hidden, so a flourish taken from its pool never shows a stale pose.
  Clip().Apply(root->transform(), 0);
  auto* effect = root->AddComponent<EffectStart>();
  effect->skeletonAnimation = player;
  effect->anim = kAnimation;
  return root;
}
