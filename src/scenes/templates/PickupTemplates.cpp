// The pickup templates. Every pickup is a kinematic body with a round trigger, so that balls pass
// through it and the board's removers find it: the lasers and the extra-ball pickup in the pickup
// layer, the spinner in the deflector layer (its trigger is the deflector that kicks the balls).
#include "scenes/templates/PickupTemplates.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "play/ItemLaser.h"
#include "play/ItemPlusBall.h"
#include "play/ItemXoay.h"
#include "play/PlayLayers.h"
#include "scenes/templates/PlaySprites.h"
#include "scenes/templates/PlayTemplates.h"
#include "scenes/templates/TemplateParts.h"

using engine::GameObject;

namespace {

// Pickups are smaller than a brick; their triggers are a little wider than their pictures, so
// that fast balls still pass inside them.
constexpr float kPicture = 0.86f;
constexpr float kTriggerRadius = 0.42f;

enum class Beams { Horizontal, Vertical, Cross };

GameObject* BuildLaser(engine::Transform* parent, Beams beams) {
  static constexpr const char* kNames[] = {"LaserHorizontal", "LaserVertical", "LaserCross"};
  static constexpr const char* kPictures[] = {"laser_h", "laser_v", "laser_cross"};
  const int kind = static_cast<int>(beams);
  GameObject* root = TemplateParts::Root(kNames[kind], parent, PlayLayers::kPickup);
  TemplateParts::KinematicBody(*root);
  TemplateParts::TriggerCircle(*root, kTriggerRadius);
  auto* picture = TemplateParts::Picture(*root, "Picture", PlaySprites::Load(kPictures[kind]), {kPicture, kPicture},
                                         TemplateParts::kOrderBrick);
  auto* laser = root->AddComponent<ItemLaser>();
  laser->anim = picture->gameObject().AddComponent<engine::SkeletonAnimation>();
  laser->horizontal = beams == Beams::Horizontal;
  laser->vertical = beams == Beams::Vertical;
  laser->cross = beams == Beams::Cross;
  return root;
}

GameObject* BuildPlusBall(engine::Transform* parent) {
  GameObject* root = TemplateParts::Root("PlusBall", parent, PlayLayers::kPickup);
  TemplateParts::KinematicBody(*root);
  TemplateParts::TriggerCircle(*root, kTriggerRadius);
  auto* ring = TemplateParts::Picture(*root, "Ring", PlaySprites::Load("plusball_ring"), {kPicture, kPicture},
                                      TemplateParts::kOrderBrick);
  auto* label = TemplateParts::Label(*root, "Value", 0.3f, kPicture * 0.62f, TemplateParts::kOrderLabel);
  auto* pickup = root->AddComponent<ItemPlusBall>();
  pickup->rgb = root->GetComponent<engine::Rigidbody2D>();
  pickup->text = label;
  pickup->ring = &ring->gameObject();
  return root;
}

GameObject* BuildXoay(engine::Transform* parent) {
  GameObject* root = TemplateParts::Root("Xoay", parent, PlayLayers::kDeflector);
  TemplateParts::KinematicBody(*root);
  TemplateParts::TriggerCircle(*root, kTriggerRadius);
  auto* vane = TemplateParts::Picture(*root, "Vane", PlaySprites::Load("xoay"), {kPicture, kPicture},
                                      TemplateParts::kOrderBrick);
  auto* spinner = root->AddComponent<ItemXoay>();
  spinner->vane = &vane->gameObject();
  return root;
}

}  // namespace

void RegisterPickupTemplates() {
  using engine::Resources;
  using P = PlayTemplates;
  Resources::RegisterTemplate(P::laserHorizontalPrefab,
                              [](engine::Transform* p) { return BuildLaser(p, Beams::Horizontal); });
  Resources::RegisterTemplate(P::laserVerticalPrefab,
                              [](engine::Transform* p) { return BuildLaser(p, Beams::Vertical); });
  Resources::RegisterTemplate(P::laserCrossPrefab, [](engine::Transform* p) { return BuildLaser(p, Beams::Cross); });
  Resources::RegisterTemplate(P::plusBallPrefab, BuildPlusBall);
  Resources::RegisterTemplate(P::xoayPrefab, BuildXoay);
}
