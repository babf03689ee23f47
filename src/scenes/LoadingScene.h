#pragma once
// The loading scene "MainScene": the game's name over a row of coloured dots while the level play
// scene loads (Loading), on the way from the menu or the level select to a level. Registered
// with the SceneManager under a build index of its own after the play scenes.
#include "screens/Loading.h"

namespace engine {
class Scene;
}  // namespace engine

class LoadingScene {
 public:
  static constexpr const char* kName = Loading::kSceneName;
  static constexpr int kBuildIndex = 4;

  static void Register();
  static void Build(engine::Scene& scene);
};
