#pragma once
// Queries and settings of the 2D physics. The queries (ray casts, box overlaps and box casts
// filtered by a layer mask) run against the active scene's world and see every object where its
// transform is now. The settings (the 32 x 32 layer collision matrix, whether queries see
// triggers) belong to the running engine; a change of the matrix reaches existing contacts at the
// next step. Not to be called from inside a physics step.
//
// Speed limit: Box2D moves a body at most 2 units per step, so with the 0.02 s fixed step a body
// must stay below 100 units per second (kMaxSpeed); faster bodies are slowed by Box2D itself.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr int AllLayers = -1;
  static constexpr int kLayerCount = 32;
  /// Longest cast accepted; longer ones (and the default "no limit") are cut to it.
  static constexpr float kMaxCastDistance = 10000.f;
  /// Box2D's largest move per step (2 units) over the default fixed step (0.02 s).
  static constexpr float kMaxSpeed = 100.f;

  /// Closest collider on the segment origin + t * direction, 0 <= t <= distance, in one of the
  /// mask's layers. direction need not be unit length; a zero direction or distance hits nothing.
  /// A collider that contains the origin is not hit by the ray.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kMaxCastDistance,
                              int layerMask = AllLayers);
  /// The first collider that a circle of radius, moved from origin along direction for distance,
  /// touches, met exactly as the swept-circle solver meets it: true outlines, solids of static and
  /// kinematic bodies only (never triggers), a shape the circle starts in or moves away from is
  /// not hit. centroid is the circle's centre at the touch, point the touch on the collider.
  static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = kMaxCastDistance,
                                 int layerMask = AllLayers);
  /// Colliders of the mask's layers whose shape overlaps the box (centre, full size, angle in
  /// degrees). Touching counts as overlapping; any gap does not.
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask = AllLayers);
  /// Every collider met by the box swept from center along direction for distance. With distance
  /// 0 these are the colliders overlapping the box (fraction 0, point = centre, normal =
  /// -direction). Swept hits are sorted by distance; their point lies on the collider.
  static std::vector<RaycastHit2D> BoxCastAll(Vector2 center, Vector2 size, float angle, Vector2 direction,
                                              float distance = 0, int layerMask = AllLayers);
  /// The first of BoxCastAll, or a hit that reads false.
  static RaycastHit2D BoxCast(Vector2 center, Vector2 size, float angle, Vector2 direction, float distance = 0,
                              int layerMask = AllLayers);

  /// Whether layers a and b (0..31) pass through each other: no collisions, no triggers.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  /// Whether queries report trigger colliders (false by default).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  /// Back to the defaults: every layer collides with every layer, queries skip triggers. Every
  /// engine starts with them; without a running engine there is nothing to reset.
  static void ResetSettings();

  /// True when the matrix lets layers a and b meet. Used by the contact filter.
  static bool LayersCollide(int layer1, int layer2);
};

}  // namespace engine
