#pragma once
// The demo scene "Demo": a walled portrait field with a few static boxes and triangles, and a
// launch point on the bottom line from which the player drags to aim and releases a volley of
// bouncing balls. It proves the engine end to end and is the sandbox for how the physics feels.
// Registered with the SceneManager at start-up; the builder runs each time the scene loads.
namespace engine {
class Scene;
}  // namespace engine

class DemoScene {
 public:
  static constexpr const char* kName = "Demo";
  /// Past the game's own scenes, so that they keep their indices.
  static constexpr int kBuildIndex = 10;

  static void Register();
  static void Build(engine::Scene& scene);
};
