#pragma once
// The loading screen of the level select: shown when an open level is chosen, it covers the
// screen and opens the level's scene. A component on the level select's loading panel.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UiText;
}  // namespace engine

class LoadingPanel : public engine::Component {
 public:
  engine::Handle<engine::UiText> txtLoading;

  /// Opens the loading scene "MainScene", which loads the level scene.
  static void OpenLoadingScene();

  void OnEnable() override;
};
