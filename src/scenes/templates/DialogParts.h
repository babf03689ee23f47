#pragma once
// The pieces the dialogs' templates share besides PanelParts (the missions, the daily award, the
// shop, the item dialog, the settings and the language dialog): a dimmed root that is built open
// (a template's dialog acts as soon as it is placed), the places for the opener's copied
// counters, the title, coloured and picture buttons, a row caption, and a click that plays the
// button sound before it calls the dialog. Used while a template is built; stateless.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "feedback/ControlSound.h"
#include "scenes/PanelParts.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
class UiText;
}  // namespace engine

class DialogParts {
 public:
  static constexpr engine::Color kCaption = engine::Color::Hex(0xAFC3F0);
  static constexpr engine::Color kLightCaption = engine::Color::Hex(0xDDE8FF);
  static constexpr engine::Color kCell = engine::Color::Hex(0x2C3673);
  static constexpr engine::Color kRow = engine::Color::Hex(0x2A3470);
  static constexpr engine::Color kTrack = engine::Color::Hex(0x141A3E);
  static constexpr engine::Color kGold = engine::Color::Hex(0xFFC61A);
  /// Nine-slice border of the button and tab pictures the sprite tool draws, in pixels.
  static constexpr float kPictureBorder = 44;

  /// The dialog's root, stretched over the screen it is placed in, dimming it and catching touches.
  static engine::GameObject* Root(const std::string& name, engine::Transform* parent);
  struct CounterPlaces {
    engine::RectTransform* star;
    engine::RectTransform* gold;
  };
  /// Two pills above the dialog where the opener's star and coin counters are shown (hidden
  /// while there is no counter to show).
  static CounterPlaces Counters(engine::Transform* root);
  /// The title centred fromTop canvas units under the box's top edge, width units wide.
  static engine::UiText* Title(engine::Transform* box, float fromTop, float width = 600, float fontSize = 72);
  /// A rounded button of the HUD's face (round corners at any width) in a colour, placed at `at`
  /// from the anchor point of its parent (its centre unless told).
  static engine::Button* FlatButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                    engine::Vector2 size, engine::Color color, engine::Vector2 anchor = {0.5f, 0.5f});
  struct Labelled {
    engine::Button* button;
    engine::UiText* caption;
  };
  /// A FlatButton with a caption over it.
  static Labelled ColourButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                               engine::Vector2 size, engine::Color color, float fontSize,
                               engine::Vector2 anchor = {0.5f, 0.5f});
  /// A button whose face is the picture "Sprites/<picture>" nine-sliced to any size.
  static engine::Button* PictureButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                       engine::Vector2 size, const std::string& picture);
  /// A label of one line at `at`, aligned as asked.
  static engine::UiText* Caption(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                 engine::Vector2 size, float fontSize, engine::Color color, bool alignLeft);
  /// "Sprites/<name>" with the picture border, for images made before the dialog picks its own.
  static engine::Sprite Picture(const std::string& name);

  /// The click plays the button sound, then calls call on the component while it lives.
  template <class C, class Call>
  static void OnClick(engine::Button* button, C* component, Call call) {
    PanelParts::OnClick(button, component, [call](C& c) {
      if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
      call(c);
    });
  }
};
