#pragma once
// The ripple under the player's finger in the play scenes: the ripple template
// ("Prefab/effectTouch", a fading ring drawn above the board) and a small pool of ripples in the
// scene, one shown wherever the play area is pressed. Used by PlayField while a scene is built.
namespace engine {
class GameObject;
class PointerArea;
class Transform;
}  // namespace engine

class TouchRipples {
 public:
  static constexpr const char* kPrefab = "Prefab/effectTouch";
  /// Ripples made at once; a quick second touch while all are fading adds one.
  static constexpr int kPoolLength = 3;
  /// A ripple's diameter in world units at its start.
  static constexpr float kSize = 0.9f;

  static engine::GameObject* BuildRipple(engine::Transform* parent);
  /// Makes the scene's pool of ripples and shows one at every press of area.
  static void Attach(engine::PointerArea& area);
};
