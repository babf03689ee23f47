#pragma once
// One how-to-play page being composed: world objects on an offscreen engine, built from the play
// pictures (assets/Sprites), the level scene's own pictures and a few shapes drawn here, with the
// bricks' numbers in the game's font, dotted guides and arrows, then captured as a picture of the
// page's size. Owns the engine from construction to destruction; one page at a time.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class PageStage {
 public:
  /// The page shows the world from -kHalfWidth to kHalfWidth across and -kHalfHeight to
  /// kHalfHeight up: the game's own width, at the game's scale.
  static constexpr float kHalfWidth = 5.376f;
  static constexpr float kHalfHeight = 4.48f;
  /// The grid of the board (a brick's side and the distance between neighbours).
  static constexpr float kBrick = 1.06f;
  static constexpr float kPitch = 1.15f;

  // Drawing orders, back to front.
  static constexpr int kBack = 0, kGuide = 10, kBrickOrder = 20, kLabel = 30, kBall = 40, kFront = 50;

  explicit PageStage(const std::string& assetsDir);
  ~PageStage();
  PageStage(const PageStage&) = delete;
  PageStage& operator=(const PageStage&) = delete;

  /// A play picture ("brick_red", "laser_h") centred at `at`, of a world size, turned by degrees.
  engine::SpriteRenderer* Picture(const std::string& name, engine::Vector2 at, engine::Vector2 size, int order,
                                  engine::Color tint = engine::Color::white(), float degrees = 0);
  engine::SpriteRenderer* Picture(const engine::Sprite& sprite, engine::Vector2 at, engine::Vector2 size, int order,
                                  engine::Color tint = engine::Color::white(), float degrees = 0);
  /// A square brick of colour slot 0..7 with its number (0: none); alpha fades it.
  void Brick(engine::Vector2 at, int colour, int number, float alpha = 1);
  /// A triangle brick: form "bl", "br", "tl" or "tr" (the right angle's corner).
  void Triangle(engine::Vector2 at, const std::string& form, int colour, int number);
  /// A blast brick: "bomb_h", "bomb_v", "bomb_cross" or "bomb_square" over a colour.
  void BlastBrick(engine::Vector2 at, const std::string& blast, int colour, int number);
  void Ball(engine::Vector2 at, float alpha = 1);
  /// Bold text with the bricks' dark outline.
  engine::TextMesh* Text(const std::string& text, engine::Vector2 at, float size, engine::Color color,
                         int order = kLabel);
  /// The aiming guide: round dots along the points.
  void Guide(const std::vector<engine::Vector2>& points, engine::Color color = engine::Color::Hex(0xFFFFFF, 0.9f));
  /// A ball's path: a soft solid line along the points.
  void Path(const std::vector<engine::Vector2>& points, engine::Color color, float width = 0.07f);
  /// A bold arrow from `from` to `to` with its head at `to`.
  void Arrow(engine::Vector2 from, engine::Vector2 to, engine::Color color, float width = 0.14f);
  /// The walls and the ceiling of the field (the parts within the page) and the launch line at y.
  void Field(float ceilingY, float launchY);
  /// A finger touching at `at`, turned by degrees from pointing straight up (positive turns its
  /// tip to the left, so the hand comes from the lower right): a soft ring where it presses.
  void Finger(engine::Vector2 at, float degrees);
  /// A bounce: a bright flash where a ball meets a surface.
  void Bounce(engine::Vector2 at);

  /// Draws the frame and returns the page, width x height pixels (the 6:5 shape of the page).
  engine::Image Capture(int width, int height);

 private:
  engine::Sprite Drawn(const std::string& name, const engine::Image& image) const;
};
