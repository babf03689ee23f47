#pragma once
// The game's logo, made of the game's own pieces: the name "QUELLZOR" as a row of bricks, one
// letter on each in the colour slots' order, and the small mark of a ball leaving along its
// dotted guide. The splash shows both, the menu the name as its title. Built as UI under a
// parent; stateless.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LogoArt {
 public:
  /// The name centred at `at` (canvas units, from the parent's centre) with bricks `tile` wide.
  static engine::GameObject* Name(engine::Transform* parent, engine::Vector2 at, float tile);
  /// The ball-and-guide mark, about 520 x 200 canvas units, centred at `at`.
  static engine::GameObject* Mark(engine::Transform* parent, engine::Vector2 at);
};
