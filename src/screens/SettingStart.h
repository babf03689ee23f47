#pragma once
// The small sound panel of the HUD's sound drawer: one button that flips the SoundSwitch the pause
// panel shows too, with its picture and caption, and a close. Built closed in the HUD; the drawer's
// button shows it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class SettingStart : public engine::Component {
 public:
  engine::Handle<engine::UiImage> imgSound;
  engine::Handle<engine::UiText> textSound;
  engine::Sprite soundOn, soundOff;

  /// The switch as it stands.
  void OnEnable() override;
  /// Flips the sound switch.
  void ButtonSound();
  /// Hides the panel at once.
  void ButtonClose();

 private:
  void ShowSound();
};
