#pragma once
// The pieces the dialogs of the play scenes are made of (result panels, pause panel and its
// confirmations, the HUD): the panel colours, the dimmed full-screen root, the rounded box, its
// round close button, centred pictures and labels, and a button's click bound to a component.
// Used while a play scene is built; stateless.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

class PanelParts {
 public:
  static constexpr engine::Color kDim = engine::Color::Hex(0x0A0E24, 0.78f);
  static constexpr engine::Color kPanel = engine::Color::Hex(0x222B5E);
  static constexpr engine::Color kPanelEdge = engine::Color::Hex(0x3D4A96);
  static constexpr engine::Color kPill = engine::Color::Hex(0x141A3E, 0.92f);
  static constexpr engine::Color kTitle = engine::Color::Hex(0xFFE97A);
  /// The result panel of a loss: slate blues instead of the win's gold.
  static constexpr engine::Color kLossEdge = engine::Color::Hex(0x4A5488);
  static constexpr engine::Color kLossPanel = engine::Color::Hex(0x1A2046);
  static constexpr engine::Color kLossTitle = engine::Color::Hex(0xAFC3F0);
  /// A button face, burnt so that its white caption reads (4.5:1).
  static constexpr engine::Color kOrange = engine::Color::Hex(0xC2410C);
  /// Close discs, badges and red points: deep enough for a white mark or count (4.5:1).
  static constexpr engine::Color kRed = engine::Color::Hex(0xD92B3C);
  /// The close button's side and its inset from the box's top right corner.
  static constexpr float kCloseSide = 124;
  static constexpr float kCloseInset = 24;

  /// A full-screen dimmed root that catches every touch, built closed: the panel acts when shown.
  static engine::GameObject* Root(const std::string& name, engine::Transform* parent);
  /// The rounded dialog "Box" with a brighter edge, centred on the root; returns the box.
  static engine::Transform* Box(engine::Transform* root, engine::Vector2 at, engine::Vector2 size);
  /// The round close button at the box's top right corner.
  static engine::Button* CloseButton(engine::Transform* box);
  /// The widest a title centred at the top of a box that wide may be without reaching its close
  /// button: a longer caption shrinks to fit rather than run under the button.
  static constexpr float TitleWidth(float boxWidth) { return boxWidth - 2 * (kCloseInset + kCloseSide + 8); }
  /// A picture centred at `at` that keeps its aspect.
  static engine::UiImage* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                  engine::Vector2 size, const engine::Sprite& sprite,
                                  engine::Color color = engine::Color::white());
  /// A label centred at `at`.
  static engine::UiText* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                               engine::Vector2 size, float fontSize, engine::Color color,
                               const std::string& text = "");

  /// The button's click calls call on the component for as long as the component lives.
  template <class C, class Call>
  static void OnClick(engine::Button* button, C* component, Call call) {
    button->onClick.AddListener([c = engine::Handle<C>(component), call] {
      if (c) call(*c);
    });
  }
};
