#pragma once
// The splash of the start scene: the small logo slides in from the right, the main logo grows in
// after MainScaleTime1 seconds, the sprite sets the game has are warmed into the texture cache,
// and after loadSceneTime seconds the menu scene "Main" loads, exactly once. Meanwhile the tables
// and the player record load (Configure's start). On the splash's canvas; lives until the menu.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

class FirstScene : public engine::Component {
 public:
  static constexpr const char* kMenuScene = "Main";
  /// The sprite folders under Sprites/ and how many numbered pictures each holds ("howto/tut1"
  /// to "howto/tut9"): the splash warms these.
  struct SpriteSet {
    const char* prefix;
    int count;
  };
  static constexpr SpriteSet kWarmSets[] = {{"howto/tut", 9}};

  engine::Handle<engine::GameObject> MainLogo, minLogo;
  engine::Vector3 minLogostartPos, minLogoTragetPos;
  /// Seconds before the main logo shows.
  float MainScaleTime1 = 0.5f;
  /// Seconds before the menu loads.
  float loadSceneTime = 1.2f;

  /// wireScene hands the logos over before Awake reads the small logo's place.
  explicit FirstScene(std::function<void(FirstScene&)> wireScene = {}) : wireScene_(std::move(wireScene)) {}

  /// Normal speed; the small logo's resting place and its start 300 units to the right of it.
  void Awake() override;
  /// The warm-up loads begin and the small logo slides in over 1 s.
  void Start() override;
  /// Counts both delays down by the frame's time.
  void Update() override;

 private:
  /// One picture a frame, so that no frame of the splash stalls on the decoding (the engine
  /// loads textures synchronously); the pictures stay cached, nothing else is kept.
  engine::Routine WarmSprites();
  void ShowMainLogo();

  std::function<void(FirstScene&)> wireScene_;
};
