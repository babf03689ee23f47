#pragma once
// Scene data of the end of a game, shared by the level and the endless scene: the continue offer
// and the result panel on their own canvas above the HUD (rounded dialogs over a dimmed screen,
// the star and coin counters above them, a close button at the top right), wired to the loss
// trigger; and the rate prompt's template "Prefab/rate". Used by the scene builders while a scene
// loads; stateless.
namespace engine {
class GameObject;
}  // namespace engine

class CheckGameEndFail;
class ControlContinue;
class ControlEndgame;

class EndPanels {
 public:
  /// Seconds the continue offer waits for the player.
  static constexpr float kCountdownSeconds = 8;

  struct Panels {
    engine::GameObject* endgame;
    engine::GameObject* continueOffer;
    ControlEndgame* result;
    ControlContinue* offer;
  };
  /// Both panels, built closed, with the loss trigger's references to them and to the warning.
  /// Registers the rate prompt's template when it is not yet known.
  static Panels Build(CheckGameEndFail& loss, engine::GameObject* warning);
  /// The template "Prefab/rate".
  static void RegisterRateTemplate();
};
