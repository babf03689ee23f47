#pragma once
// The loss trigger along the bottom line: a brick entering it ends the level, with the continue
// offer while the player has not yet been given the second chance of FinishAds, else with the
// result. A component on the bottom-line trigger of the level scene.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine

class CheckGameEndFail : public engine::Component {
 public:
  /// While false a loss opens the continue offer; cleared at every level start.
  static bool checkWatchedVideos;

  engine::Handle<engine::GameObject> panelContinue, panelEndgame, dangreous;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Routine ShowEndGame();
};
