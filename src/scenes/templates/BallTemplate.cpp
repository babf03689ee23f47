#include "scenes/templates/BallTemplate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "play/BallControll.h"
#include "play/BallTrail.h"
#include "play/PlayLayers.h"
#include "scenes/templates/PlaySprites.h"
#include "scenes/templates/PlayTemplates.h"
#include "scenes/templates/TemplateParts.h"

using engine::GameObject;

namespace {

// The skin pictures are a disc with a glow around it: the disc fills this share of the picture,
// so the picture is drawn larger than the collider for the disc to match it.
constexpr float kDiscShare = 64.f / 96.f;

GameObject* BuildBall(engine::Transform* parent) {
  // Balls pass through each other: the matrix must stand before the first ball flies.
  PlayLayers::ApplyCollisionMatrix();
  static const auto elastic = std::make_shared<engine::PhysicsMaterial2D>(1.f, 0.f);
  GameObject* root = TemplateParts::Root("Ball", parent, PlayLayers::kBall);
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  // Balls meet only walls, bricks and triggers: the engine's exact swept solver moves them.
  body->SetSweptCircle(true);
  body->SetInterpolate(true);
  auto* circle = root->AddComponent<engine::CircleCollider2D>();
  circle->SetRadius(PlayTemplates::kBallRadius);
  circle->SetSharedMaterial(elastic);
  // The volley gives the renderer the current skin's picture; the size keeps it at the ball's size.
  auto* renderer = root->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = PlaySprites::Load("ball1");
  const float drawn = 2 * PlayTemplates::kBallRadius / kDiscShare;
  renderer->size = {drawn, drawn};
  renderer->sortingOrder = TemplateParts::kOrderBall;
  // The streak sits behind the ball: its pivot is its bright end, at the ball's centre.
  engine::Sprite streakPicture = PlaySprites::Load("ball_trail");
  streakPicture.pivot = {1.f, 0.5f};
  auto* streak = TemplateParts::Picture(*root, "Trail", streakPicture, {1.f, 1.6f * PlayTemplates::kBallRadius},
                                        TemplateParts::kOrderBall - 1);
  streak->color = engine::Color::Hex(0xDDE8FF, 0.55f);
  auto* trail = root->AddComponent<BallTrail>();
  trail->body = body;
  trail->streak = streak;
  auto* ball = root->AddComponent<BallControll>();
  ball->rgb = body;
  ball->circleBox = circle;
  ball->force = PlayTemplates::kBallForce;
  return root;
}

}  // namespace

void RegisterBallTemplate() { engine::Resources::RegisterTemplate(PlayTemplates::ballPrefab, BuildBall); }
