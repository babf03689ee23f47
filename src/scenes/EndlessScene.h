#pragma once
// The endless play scene (build index 3): the same walled field, triggers, guide and launch-point
// pictures as the level scene, the endless controller with its search box and grid, and its own
// HUD (best score, score, floor, ball counts, speed label, booster badges; no star bar and no
// aiming slider) around the shared in-game HUD with its pause panel. Its board objects come
// from the pools kept by the start scene. Registered with the SceneManager; the builder runs
// each time the scene loads.
namespace engine {
class Scene;
}  // namespace engine

class EndlessScene {
 public:
  static constexpr const char* kName = "Endless";
  static constexpr int kBuildIndex = 3;

  static void Register();
  static void Build(engine::Scene& scene);
};
