#pragma once
// The loading step of the scene "MainScene": when its object is enabled it loads the level play
// scene (build index 2) asynchronously and waits a frame at a time until the load is done. The
// menu's play operation and the level select open "MainScene" on the way to a level.
#include "engine/core/Component.h"

class Loading : public engine::Component {
 public:
  /// The loading scene's name: a level is always opened through it.
  static constexpr const char* kSceneName = "MainScene";
  static constexpr int kLevelSceneIndex = 2;

  void OnEnable() override;

 private:
  engine::Routine LoadLevelScene();
};
