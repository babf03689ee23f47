/*
 * Builds the game's name and its emblem from ordinary UI objects and the play sprites, so no
 * picture of its own is needed. Both methods make a root under the given parent, place the pieces
 * relative to its centre and return the root, so a caller can move or hide the whole at once.
 */
#include "scenes/LogoArt.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/LevelArt.h"
#include "scenes/PlayField.h"
#include "scenes/templates/PlaySprites.h"

using namespace engine;
using F = PlayField;

namespace {

constexpr const char* kLetters = "QUELLZOR";
// Must match the length of kLetters: it sets the loop's end, the root's width and the centring of
// the row.
constexpr int kLetterCount = 8;
constexpr float kGap = 0.12f;  // between bricks, in bricks

}  // namespace

GameObject* LogoArt::Name(Transform* parent, Vector2 at, float tile) {
  // Everything scales with tile. For 96 the pitch is 107.52, the root is about 860 wide, and the
  // first brick sits at -3.5 * 107.52, about -376.
  const float pitch = tile * (1 + kGap);
  RectTransform* root = F::UiObject("Name", parent, {0.5f, 0.5f}, at, {pitch * kLetterCount, tile * 1.3f});
  for (int i = 0; i < kLetterCount; ++i) {
    // A gentle wave, each brick a little turned, as if the row had just been hit.
    const float x = (i - (kLetterCount - 1) / 2.f) * pitch;
    const float y = (i % 2 == 0 ? 1.f : -1.f) * tile * 0.07f;
    // Named after its letter, so the two L bricks share a name and cannot be told apart by it.
    RectTransform* brick =
        F::UiObject(std::string("Brick") + kLetters[i], &root->transform(), {0.5f, 0.5f}, {x, y}, {tile, tile});
    brick->transform().SetLocalRotation(i % 2 == 0 ? 4.f : -3.f);
    F::AddUiImage(brick->gameObject(), PlaySprites::Load(PlaySprites::Brick(i)), Color::white());
    // The letter sits on the brick's own object, not on a child, and so takes the same tilt.
    UiText* letter = F::AddUiText(brick->gameObject(), std::string(1, kLetters[i]), tile * 0.66f, Color::white());
    letter->outlineWidth = tile * 0.06f;
  }
  return &root->gameObject();
}

GameObject* LogoArt::Mark(Transform* parent, Vector2 at) {
  RectTransform* root = F::UiObject("Mark", parent, {0.5f, 0.5f}, at, {520, 200});
  // The guide rises to the right from the ball, its dots growing fainter.
  constexpr int kDots = 7;
  for (int i = 0; i < kDots; ++i) {
    // Starting at 1/7 skips the curve's beginning at x = -150, which the ball would cover, as it
    // reaches to -142.
    const float t = static_cast<float>(i + 1) / kDots;
    // The height follows t * (2 - t), steep at first and level at t = 1, where the last dot stands
    // at (240, 80).
    const Vector2 dot{-150 + 390 * t, -50 + 130 * t * (2 - t)};
    RectTransform* rect = F::UiObject("Dot" + std::to_string(i + 1), &root->transform(), {0.5f, 0.5f}, dot, {26, 26});
    F::AddUiImage(rect->gameObject(), PlaySprites::Load("guide_dot"), Color::Hex(0xFFFFFF, 1 - 0.6f * t))
        ->preserveAspect = true;
  }
  // Shares the ball's centre and is created before it, leaving a rim of (150 - 96) / 2 = 27 units
  // around the ball.
  RectTransform* glow = F::UiObject("Glow", &root->transform(), {0.5f, 0.5f}, {-190, -60}, {150, 150});
  F::AddUiImage(glow->gameObject(), LevelArt::Disc(), Color::Hex(0x7FC4FF, 0.35f))->preserveAspect = true;
  RectTransform* ball = F::UiObject("Ball", &root->transform(), {0.5f, 0.5f}, {-190, -60}, {96, 96});
  F::AddUiImage(ball->gameObject(), PlaySprites::Load("ball1"), Color::white())->preserveAspect = true;
  return &root->gameObject();
}
