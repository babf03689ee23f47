#pragma once
// The menu scene's place (build index 1, "Main") until the main menu exists: leaving a play scene
// for the menu arrives here, and the scene goes straight on to the play scene that start-up opens,
// where a level in progress resumes as it would after the menu's play button. Registered with the
// SceneManager; replaced by the menu scene once that is built.
namespace engine {
class Scene;
}  // namespace engine

class MenuStandInScene {
 public:
  static constexpr const char* kName = "Main";
  static constexpr int kBuildIndex = 1;

  static void Register();
  static void Build(engine::Scene& scene);
};
