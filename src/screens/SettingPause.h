#pragma once
// The pause panel of both play scenes: continue, the sound switch, how to play, and retry and
// menu, each behind its confirmation. Built closed in the HUD's dialog layer; the mode
// controller's pause shows it (time stopped) and its continue hides it. Its sound button flips
// the process's SoundSwitch.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

class SettingPause : public engine::Component {
 public:
  engine::Sprite soundOn, soundOff;
  engine::Handle<engine::UiImage> imgSound;
  engine::Handle<engine::UiText> textSound, textMenu, textRetry, textContinue;
  /// The panel's title and the how-to-play caption.
  engine::Handle<engine::UiText> textTitle, textHowtoPlay;
  engine::Handle<engine::GameObject> panelHowtoPlay, panelBackToRetry, panelBackToMenu;

  /// Captions in the player's language and the sound switch as it stands.
  void OnEnable() override;

  void ButSound();
  void ButHowtoPlay();
  void ButRetry();
  /// Opens the menu confirmation (without the button sound).
  void ButtonMenu();
  /// Back to play: time runs again and the panel hides.
  void ButContinue();

 private:
  void ShowSound();
};
