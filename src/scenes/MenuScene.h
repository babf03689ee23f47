#pragma once
// The menu scene (build index 1, "Main"): on one canvas the coin and star counters, the item
// buttons and the settings button along the top, the game's name, the big Play and Endless
// buttons in the middle and the dock of dialog buttons along the bottom, with the menu's
// controller (MainScript) and its back key (BackDeviceStart); above it, on a layer of its own, the
// exit confirmation (OutGame). Registered with the SceneManager; the builder runs at each load.
namespace engine {
class Scene;
}  // namespace engine

class MenuScene {
 public:
  static constexpr const char* kName = "Main";
  static constexpr int kBuildIndex = 1;

  static void Register();
  static void Build(engine::Scene& scene);
};
