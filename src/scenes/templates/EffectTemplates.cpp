// The effect templates. Blasts (layer 13) and beams (layer 18) are static triggers of the size of
// what they sweep, placed by the brick or laser that fires them; they hide themselves after a
// short time, and only their pictures move. The other effects have no collider. The start
// flourish and the touch ripple are built in their own files.
#include "scenes/templates/EffectTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "play/BrokenControl.h"
#include "play/PlayLayers.h"
#include "play/TimedEffect.h"
#include "scenes/TouchRipples.h"
#include "scenes/templates/PlaySprites.h"
#include "scenes/templates/PlayTemplates.h"
#include "scenes/templates/StartFlourish.h"
#include "scenes/templates/TemplateParts.h"

using engine::GameObject;
using engine::Vector2;
using P = PlayTemplates;

namespace {

// The visible board: nine cells each way around its middle.
constexpr float kBoardHeight = 9 * P::kCellPitch;
// A row or column blast touches the bricks of its own line only (their neighbours start
// kCellPitch - kBrickSize / 2 away from its middle).
constexpr float kLineBlastWidth = 0.5f;
// The area blast reaches the eight neighbours and no further.
constexpr float kAreaBlastSize = 2 * P::kCellPitch + P::kBrickSize / 2;
constexpr float kBeamWidth = 0.3f;

TimedEffect::Track Track(engine::SpriteRenderer* picture, Vector2 scaleFrom, Vector2 scaleTo, float alphaFrom,
                         float alphaTo, float begin = 0, float finish = 1) {
  TimedEffect::Track t;
  t.picture = picture;
  t.scaleFrom = scaleFrom;
  t.scaleTo = scaleTo;
  t.alphaFrom = alphaFrom;
  t.alphaTo = alphaTo;
  t.begin = begin;
  t.finish = finish;
  return t;
}

// A band that sweeps out from its middle along its length and fades.
GameObject* BuildLineBlast(engine::Transform* parent, bool rowBlast) {
  GameObject* root =
      TemplateParts::Root(rowBlast ? "EffectBoomHorizontal" : "EffectBoomVertical", parent, PlayLayers::kBlast);
  const Vector2 trigger = rowBlast ? Vector2{P::kFieldWidth, kLineBlastWidth} : Vector2{kLineBlastWidth, kBoardHeight};
  TemplateParts::TriggerBox(*root, trigger);
  const Vector2 drawn = rowBlast ? Vector2{P::kFieldWidth + 0.6f, 1.3f} : Vector2{1.3f, kBoardHeight + 0.6f};
  auto* band = TemplateParts::Picture(*root, "Band", PlaySprites::Load(rowBlast ? "blast_h" : "blast_v"), drawn,
                                      TemplateParts::kOrderEffect);
  const Vector2 from = rowBlast ? Vector2{0.15f, 1.f} : Vector2{1.f, 0.15f};
  const Vector2 to = rowBlast ? Vector2{1.f, 0.55f} : Vector2{0.55f, 1.f};
  auto* effect = root->AddComponent<TimedEffect>();
  effect->lifetime = P::kBlastSeconds;
  effect->tracks = {Track(band, from, to, 1.f, 0.f, 0.f, 1.f)};
  return root;
}

GameObject* BuildAreaBlast(engine::Transform* parent) {
  GameObject* root = TemplateParts::Root("EffectBoomSquare", parent, PlayLayers::kBlast);
  TemplateParts::TriggerBox(*root, {kAreaBlastSize, kAreaBlastSize});
  const float drawn = 3 * P::kCellPitch + 0.4f;
  auto* burst = TemplateParts::Picture(*root, "Burst", PlaySprites::Load("blast_square"), {drawn, drawn},
                                       TemplateParts::kOrderEffect);
  auto* effect = root->AddComponent<TimedEffect>();
  effect->lifetime = P::kBlastSeconds;
  effect->tracks = {Track(burst, {0.3f, 0.3f}, {1.f, 1.f}, 1.f, 0.f)};
  return root;
}

// A thin bright line across the board that flickers out.
GameObject* BuildBeam(engine::Transform* parent, bool rowBeam) {
  GameObject* root =
      TemplateParts::Root(rowBeam ? "EffectLazerHorizontal" : "EffectLazerVertical", parent, PlayLayers::kBeam);
  TemplateParts::TriggerBox(*root, rowBeam ? Vector2{P::kFieldWidth, kBeamWidth} : Vector2{kBeamWidth, kBoardHeight});
  const Vector2 drawn = rowBeam ? Vector2{P::kFieldWidth, 0.7f} : Vector2{0.7f, kBoardHeight};
  auto* beam = TemplateParts::Picture(*root, "Beam", PlaySprites::Load(rowBeam ? "beam_h" : "beam_v"), drawn,
                                      TemplateParts::kOrderBeam);
  const Vector2 thin = rowBeam ? Vector2{1.f, 0.2f} : Vector2{0.2f, 1.f};
  auto* effect = root->AddComponent<TimedEffect>();
  effect->lifetime = P::kBeamSeconds;
  effect->tracks = {Track(beam, {1.f, 1.f}, thin, 1.f, 0.f, 0.25f, 1.f)};
  return root;
}

GameObject* BuildBroken(engine::Transform* parent) {
  GameObject* root = TemplateParts::Root("Broken", parent, 0);
  const engine::Sprite fragment = PlaySprites::Load("fragment");
  for (int i = 0; i < 6; ++i) {
    const float size = i % 2 ? 0.2f : 0.27f;
    TemplateParts::Picture(*root, "Fragment" + std::to_string(i), fragment, {size, size}, TemplateParts::kOrderEffect);
  }
  auto* score = TemplateParts::Label(*root, "Score", 0.42f, 2.f, TemplateParts::kOrderPopup);
  // The broken control finds its fragments when it wakes, so it comes after them.
  auto* broken = root->AddComponent<BrokenControl>();
  broken->txtScore = &score->gameObject();
  return root;
}

// A white flash of the brick's outline.
GameObject* BuildTouch(engine::Transform* parent, const std::string& name, const std::string& picture) {
  GameObject* root = TemplateParts::Root(name, parent, 0);
  auto* flash = TemplateParts::Picture(*root, "Flash", PlaySprites::Load(picture), {P::kBrickSize, P::kBrickSize},
                                       TemplateParts::kOrderBrickDetail);
  auto* effect = root->AddComponent<TimedEffect>();
  effect->lifetime = 0.18f;
  effect->tracks = {Track(flash, {1.f, 1.f}, {1.12f, 1.12f}, 0.85f, 0.f)};
  return root;
}

GameObject* BuildPlusBallBurst(engine::Transform* parent) {
  GameObject* root = TemplateParts::Root("EffectPlusBall", parent, 0);
  auto* ring =
      TemplateParts::Picture(*root, "Burst", PlaySprites::Load("burst_ring"), {1.f, 1.f}, TemplateParts::kOrderEffect);
  auto* effect = root->AddComponent<TimedEffect>();
  effect->lifetime = 0.45f;
  effect->tracks = {Track(ring, {0.7f, 0.7f}, {2.2f, 2.2f}, 1.f, 0.f)};
  return root;
}

}  // namespace

void RegisterEffectTemplates() {
  using engine::Resources;
  using engine::Transform;
  Resources::RegisterTemplate(P::effectBoomHorizontalPrefab, [](Transform* p) { return BuildLineBlast(p, true); });
  Resources::RegisterTemplate(P::effectBoomVerticalPrefab, [](Transform* p) { return BuildLineBlast(p, false); });
  Resources::RegisterTemplate(P::effectBoomSquarePrefab, BuildAreaBlast);
  Resources::RegisterTemplate(P::effectLazerHorizontalPrefab, [](Transform* p) { return BuildBeam(p, true); });
  Resources::RegisterTemplate(P::effectLazerVerticalPrefab, [](Transform* p) { return BuildBeam(p, false); });
  Resources::RegisterTemplate(P::brokenPrefab, BuildBroken);
  Resources::RegisterTemplate(P::effectPlusBallPrefab, BuildPlusBallBurst);
  Resources::RegisterTemplate(P::effectStartPrefab, StartFlourish::Build);
  Resources::RegisterTemplate(TouchRipples::kPrefab, TouchRipples::BuildRipple);
  Resources::RegisterTemplate(P::effectTouchSquarePrefab,
                              [](Transform* p) { return BuildTouch(p, "EffectTouchSquare", "flash_square"); });
  Resources::RegisterTemplate(P::effectTouchTgblPrefab,
                              [](Transform* p) { return BuildTouch(p, "EffectTouchTgbl", "flash_tri_bl"); });
  Resources::RegisterTemplate(P::effectTouchTgbtPrefab,
                              [](Transform* p) { return BuildTouch(p, "EffectTouchTgbr", "flash_tri_br"); });
  Resources::RegisterTemplate(P::effectTouchTgtlPrefab,
                              [](Transform* p) { return BuildTouch(p, "EffectTouchTgtl", "flash_tri_tl"); });
  Resources::RegisterTemplate(P::effectTouchTgtrPrefab,
                              [](Transform* p) { return BuildTouch(p, "EffectTouchTgtr", "flash_tri_tr"); });
}
