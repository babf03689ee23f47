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

  /// Opens the loading scene that loads the level scene. Until the loading scene ("MainScene")
  /// is in the build, the level scene (index 2) loads directly.
  static void OpenLoadingScene();

  void OnEnable() override;
};
