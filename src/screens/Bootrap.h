#pragma once
// The start-up object of the start scene: it survives scene loads and, once the start scene's
// objects have started (tables read, player record loaded), goes on to a play scene (the level
// scene, or the endless scene when the game was started for it), which is where the game begins
// until the menu exists. One per process.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Bootrap : public engine::Component {
 public:
  static engine::Handle<Bootrap> instance;
  /// The level play scene's build index.
  static constexpr int kLevelSceneIndex = 2;
  /// The play scene that start-up opens; set before the start scene loads.
  static inline int playSceneIndex = kLevelSceneIndex;

  void Awake() override;
  /// Runs after the start scene's other objects have started: they were created before it.
  void Start() override;
  void OnDestroy() override;
};
