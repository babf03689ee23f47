#pragma once
// The pieces the progress dialogs' templates share besides PanelParts: a dimmed root that is
// built open (a template's dialog acts as soon as it is placed), the title, a coloured button
// with its caption, and a click that plays the button sound before it calls the dialog. Used
// while a template is built; stateless.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "feedback/ControlSound.h"
#include "scenes/PanelParts.h"

namespace engine {
class GameObject;
class Transform;
class UiText;
}  // namespace engine

class DialogParts {
 public:
  static constexpr engine::Color kCaption = engine::Color::Hex(0xAFC3F0);
  static constexpr engine::Color kCell = engine::Color::Hex(0x2C3673);
  static constexpr engine::Color kTrack = engine::Color::Hex(0x141A3E);
  static constexpr engine::Color kGold = engine::Color::Hex(0xFFC61A);

  /// The dialog's root, stretched over the screen it is placed in, dimming it and catching touches.
  static engine::GameObject* Root(const std::string& name, engine::Transform* parent);
  /// The title across the top of the box, width canvas units wide.
  static engine::UiText* Title(engine::Transform* box, float top, float width = 600);
  struct Labelled {
    engine::Button* button;
    engine::UiText* caption;
  };
  /// A button of the HUD's face (round corners at any width) in color with a caption over it,
  /// placed at `at` from the anchor point of its parent (its centre unless told).
  static Labelled ColourButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                               engine::Vector2 size, engine::Color color, float fontSize,
                               engine::Vector2 anchor = {0.5f, 0.5f});

  /// The click plays the button sound, then calls call on the component while it lives.
  template <class C, class Call>
  static void OnClick(engine::Button* button, C* component, Call call) {
    PanelParts::OnClick(button, component, [call](C& c) {
      if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
      call(c);
    });
  }
};
