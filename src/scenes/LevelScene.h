#pragma once
// The level play scene (build index 2): the walled field with the launch line and the floor, the
// bottom-line and warning triggers, the level controller with its search box and grid, the guide,
// the launch-point pictures, the HUD (stage, score, star bar, ball counts, speed label, booster
// badges, aiming slider), the continue offer and the result panel. Its board objects come from
// the pools kept by the start scene. Registered with the SceneManager; the builder runs each time
// the scene loads.
namespace engine {
class Scene;
}  // namespace engine

class LevelScene {
 public:
  static constexpr const char* kName = "Level";
  static constexpr int kBuildIndex = 2;

  // ---- The field, in world units (the camera shows 10.752 across) ----
  /// Xspace = Yspace: the gap between neighbouring cells (the pitch is 1 + the gap).
  static constexpr float kCellGap = 0.15f;
  static constexpr float kPitch = 1 + kCellGap;
  /// Column 0 is at Xstart and the columns run toward smaller x, so the board is centred on 0.
  static constexpr float kXstart = 4 * kPitch;
  /// Row 4 is the board's vertical middle.
  static constexpr float kYstart = 0.59f - 4 * kPitch;
  static constexpr float kLaunchY = -6.22f;
  static constexpr float kFieldHalfWidth = 4.5f * kPitch;
  /// The ceiling's inner face, just above the top row.
  static constexpr float kCeilingY = kYstart + 8 * kPitch + 0.6f;
  /// The floor's top. Shapes touch 0.01 before they meet (the physics' polygon skin), so the floor
  /// lies 0.01 below that: a ball released at the launch point starts clear of it even when its
  /// position carries rounding through the far-stepped board it is pooled under.
  static constexpr float kFloorTop = kLaunchY - 0.13f - 0.02f;
  /// The controller's position and its search box: the whole visible board.
  static constexpr float kControllerY = -0.2f;
  static constexpr float kSearchWidth = 2 * kFieldHalfWidth - 0.05f;
  static constexpr float kSearchHeight = 11.8f;
  /// The warning area: from the launch line up to just below the second lowest row.
  static constexpr float kWarningTop = -5.0f;
  /// The layer of the bottom-line and warning triggers: they meet bricks only.
  static constexpr int kSensorLayer = 12;

  static void Register();
  static void Build(engine::Scene& scene);
};
