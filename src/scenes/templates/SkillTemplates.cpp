/*
 * Builds the two booster effects out of bursts. Each builder makes a root with a SkillEffect that
 * times the whole, then adds bursts, which are children with a TimedEffect of their own.
 * RegisterSkillTemplates ties the builders to their paths and must run before either path is used.
 */
#include "scenes/templates/SkillTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "play/SkillEffect.h"
#include "play/TimedEffect.h"
#include "scenes/templates/PlaySprites.h"
#include "scenes/templates/PlayTemplates.h"
#include "scenes/templates/TemplateParts.h"

using engine::GameObject;
using engine::Vector2;
using P = PlayTemplates;

namespace {

constexpr float kBombSeconds = 0.6f;
constexpr float kMultipleSeconds = 0.5f;

// One picture that grows from `from` to `to` times its size and fades out over `seconds`.
void AddBurst(GameObject& root, const std::string& name, const std::string& picture, Vector2 size, Vector2 from,
              Vector2 to, float seconds, float begin) {
  // The TimedEffect sits on a holder and drives the picture below it, so each burst under a root
  // has its own timing.
  GameObject* holder = TemplateParts::Child(name, root);
  auto* sprite =
      TemplateParts::Picture(*holder, "Picture", PlaySprites::Load(picture), size, TemplateParts::kOrderEffect);
  auto* effect = holder->AddComponent<TimedEffect>();
  effect->lifetime = seconds;
  TimedEffect::Track track;
  track.picture = sprite;
  track.scaleFrom = from;
  track.scaleTo = to;
  track.alphaFrom = 1;
  track.alphaTo = 0;
  track.begin = begin;
  effect->tracks = {track};
}

// The root outlives its pictures a little, then goes.
GameObject* Root(const std::string& name, engine::Transform* parent, float seconds) {
  GameObject* root = TemplateParts::Root(name, parent, 0);
  // The extra 0.1 lets the pictures finish first: the bomb's root gets 0.7 seconds and the
  // multiple's 0.6.
  root->AddComponent<SkillEffect>()->lifetime = seconds + 0.1f;
  return root;
}

GameObject* BuildBomb(engine::Transform* parent) {
  GameObject* root = Root("SkillBomb", parent, kBombSeconds);
  // 9 * 1.15 + 0.6 = 10.95, which is 0.3 past the field on each side.
  const float board = P::kFieldWidth + 0.6f;
  AddBurst(*root, "Flash", "blast_square", {board, board}, {0.2f, 0.2f}, {1.1f, 1.1f}, kBombSeconds, 0);
  AddBurst(*root, "Sweep", "start_flourish", {board, board * 0.5f}, {0.4f, 0.8f}, {1.2f, 1.4f}, kBombSeconds, 0.15f);
  return root;
}

GameObject* BuildMultiple(engine::Transform* parent) {
  GameObject* root = Root("SkillMultiple", parent, kMultipleSeconds);
  // Scale multiplies the size, so the ring grows from 0.6 to 3.6 units across.
  AddBurst(*root, "Ring", "burst_ring", {1.2f, 1.2f}, {0.5f, 0.5f}, {3.f, 3.f}, kMultipleSeconds, 0);
  AddBurst(*root, "Glow", "plusball_ring", {1.f, 1.f}, {0.8f, 0.8f}, {1.8f, 1.8f}, kMultipleSeconds, 0.2f);
  return root;
}

}  // namespace

void RegisterSkillTemplates() {
  engine::Resources::RegisterTemplate(SkillTemplates::bombPrefab, BuildBomb);
  engine::Resources::RegisterTemplate(SkillTemplates::multiplePrefab, BuildMultiple);
}
