#pragma once
// Scene data of the HUD's dialog layer, shared by the level and the endless scene: the pause
// panel, the retry and menu confirmations and the how-to-play panel (rounded dialogs over a dimmed
// screen with a close button at the top right), and the sound drawer that slides in from the
// right edge. Each is built closed under the layer's root and wired to its own buttons. Used by
// GameHud while a scene loads; stateless.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BackDeviceGame;
class BackToMenu;
class BackToRetry;
class HowtoPlay;
class SettingPause;

class PausePanels {
 public:
  struct Panels {
    SettingPause* pause;
    BackToRetry* retry;
    BackToMenu* menu;
    HowtoPlay* howToPlay;
    /// The sound drawer's root (hidden), shown by the HUD's drawer button.
    engine::GameObject* soundDrawer;
  };
  /// Builds every panel under layer (a full-screen rect above the result panels).
  static Panels Build(engine::Transform* layer);
};
