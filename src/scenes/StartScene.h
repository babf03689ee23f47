#pragma once
// The start scene (build index 0): the objects that live for the whole process (the start-up
// object, the tables, the player data, the sound cues, the ad wrapper, the analytics, the pools
// and the kept canvas), each marking itself to survive scene loads, and the splash, which goes on
// to the menu scene. Registered with the SceneManager.
namespace engine {
class Scene;
}  // namespace engine

class StartScene {
 public:
  static constexpr const char* kName = "Start";
  static constexpr int kBuildIndex = 0;

  /// Registers the scene and the play templates its pools clone.
  static void Register();
  static void Build(engine::Scene& scene);
};
