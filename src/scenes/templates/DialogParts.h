#pragma once
// The pieces the templates of the shop, the item dialog, the settings and the language dialog are
// made of, beside PanelParts: the open dimmed root that stretches over the screen it is made in,
// the two places above the box for the opener's copied counters, the title, the flat buttons,
// the buttons whose face is a picture loaded by name, and a row caption. Stateless.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

class DialogParts {
 public:
  static constexpr engine::Color kCaption = engine::Color::Hex(0xDDE8FF);
  static constexpr engine::Color kDimCaption = engine::Color::Hex(0xAFC3F0);
  static constexpr engine::Color kGold = engine::Color::Hex(0xFFC61A);
  static constexpr engine::Color kCell = engine::Color::Hex(0x2E3A80);
  static constexpr engine::Color kRow = engine::Color::Hex(0x2A3470);
  /// Nine-slice border of the button and tab pictures the sprite tool draws, in pixels.
  static constexpr float kPictureBorder = 56;

  /// A shown, dimmed root over the whole parent that catches every touch.
  static engine::GameObject* Root(const std::string& name, engine::Transform* parent);
  struct CounterPlaces {
    engine::RectTransform* star;
    engine::RectTransform* gold;
  };
  /// Two pills above the dialog where the opener's star and coin counters are shown (hidden
  /// while there is no counter to show).
  static CounterPlaces Counters(engine::Transform* root);
  /// The dialog's title centred fromTop units under the box's top edge.
  static engine::UiText* Title(engine::Transform* box, float fromTop, float width, float fontSize);
  /// A rounded button of the HUD's face in a colour.
  static engine::Button* FlatButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                    engine::Vector2 size, engine::Color color);
  /// A button whose face is the picture "Sprites/<picture>" nine-sliced to any size.
  static engine::Button* PictureButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                       engine::Vector2 size, const std::string& picture);
  /// A label of one line at `at`, aligned as asked.
  static engine::UiText* Caption(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                 engine::Vector2 size, float fontSize, engine::Color color, bool alignLeft);
  /// "Sprites/<name>" with the picture border, for images made before the dialog picks its own.
  static engine::Sprite Picture(const std::string& name);
};
