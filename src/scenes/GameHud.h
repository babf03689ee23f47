#pragma once
// Scene data of the in-game HUD, called by both play scene builders: on the scene's HUD canvas the
// pause button, the coin and star counters (the shop's button) and the aim-assist count, and in
// level mode the add-balls timer, the mission button with its red point and the goal line; the
// sound drawer's button beside the boosters; above the result panels, on a layer of its own, the
// BackDeviceGame with the pause panel, its confirmations, the how-to-play panel and the sound
// drawer; the BackDeviceGame gets the pause panel and the back key's step on each of those panels.
// Stateless.
//
// A scene builds the HUD before its controller (so the controller's wiring can take the mission
// button), then hands both over with Wire once the controller and the end panels exist.
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class BackDeviceGame;
class GameControll;
class GameEndless;

class GameHud {
 public:
  /// The HUD's row of buttons: its top edge in canvas units from the top of the screen (the top
  /// 150 units stay free for the banner) and its height. The band under it, down to the field's
  /// top at -378, is the scene's own.
  static constexpr float kTopRowTop = -150;
  static constexpr float kRowHeight = 120;
  static constexpr float kSecondRowTop = -278;
  /// The level scene's stage label and score share the middle of the row; the star bar and the
  /// goal line fill the band under it (top edges).
  static constexpr float kStageTop = -150;
  static constexpr float kStageHeight = 40;
  static constexpr float kScoreTop = kStageTop - kStageHeight;
  static constexpr float kStarBarTop = -290;
  static constexpr float kGoalLineTop = -336;
  /// The band's bottom edge: a little above the field's top wall line (-372 to -378 on a 9:16
  /// screen, lower on taller ones), so that nothing in the band sits on the wall.
  static constexpr float kBandBottom = -366;
  /// The face of every button: LevelArt::Button, nine-sliced so wide buttons keep round corners.
  static engine::Sprite ButtonFace();

  struct Parts {
    BackDeviceGame* hud;
    engine::Button* pauseButton;
    /// Level mode: the mission button and its red point (nullptr in endless mode).
    engine::GameObject* missionButton;
    engine::GameObject* redPoint;
  };
  /// The HUD on canvas and its dialog layer; the drawer's button goes into betweenTurns (the
  /// booster group, shown between turns; may be null). levelMode adds the level's own pieces.
  static Parts Build(engine::Transform* canvas, engine::Transform* betweenTurns, bool levelMode);
  /// The HUD meets its controller and the scene's end panels (the result panel and the continue
  /// offer); the pause button calls the controller's pause.
  static void Wire(const Parts& parts, GameControll& controller, engine::GameObject* panelEndgame,
                   engine::GameObject* panelContinue);
  static void Wire(const Parts& parts, GameEndless& controller, engine::GameObject* panelEndgame,
                   engine::GameObject* panelContinue);
};
