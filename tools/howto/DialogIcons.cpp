#include "DialogIcons.h"

#include "Shapes.h"
#include "SpriteCanvas.h"

using engine::Color;
using engine::Vector2;

namespace {

constexpr int B = DialogIcons::kButton;
constexpr float kCorner = 40;
const Color kWhite = Color::white();

// A button face in the brick material: a top-to-bottom gradient, a darker foot and a soft light
// band near the top, so a stretched button still reads as one pressable piece.
engine::Image Face(Color top, Color bottom) {
  SpriteCanvas c(B, B);
  const Vector2 m = c.centre();
  c.Fill([&](Vector2 p) { return Shapes::RoundedBox(p, m, {B / 2.f - 2, B / 2.f - 2}, kCorner); },
         [&](Vector2 p) { return SpriteCanvas::Mix(top, bottom, engine::Mathf::Clamp01(p.y / B)); });
  c.Fill([&](Vector2 p) { return Shapes::RoundedBox(p, {m.x, B - 11.f}, {B / 2.f - 4, 9}, 9); },
         SpriteCanvas::WithAlpha(Color::black(), 0.2f));
  c.Fill([&](Vector2 p) { return Shapes::RoundedBox(p, {m.x, 26}, {B / 2.f - 22, 12}, 12); },
         SpriteCanvas::WithAlpha(kWhite, 0.16f));
  return c.image();
}

// A switch: a rounded track with its knob at the right (on, green) or the left (off, grey).
engine::Image Switch(bool on) {
  constexpr float W = DialogIcons::kSwitchWidth, H = DialogIcons::kSwitchHeight;
  SpriteCanvas c(DialogIcons::kSwitchWidth, DialogIcons::kSwitchHeight);
  const Vector2 m = c.centre();
  const Color track = on ? Color::Hex(0x2FD37A) : Color::Hex(0x4A5488);
  const Color deep = on ? Color::Hex(0x1E9E5A) : Color::Hex(0x333B6B);
  c.Fill([&](Vector2 p) { return Shapes::RoundedBox(p, m, {W / 2 - 4, H / 2 - 8}, H / 2 - 8); },
         [&](Vector2 p) { return SpriteCanvas::Mix(deep, track, engine::Mathf::Clamp01(p.y / H + 0.2f)); });
  const Vector2 knob{on ? W - H / 2 : H / 2, m.y};
  c.Fill([&](Vector2 p) { return Shapes::Circle(p - Vector2{0, 4}, knob, H / 2 - 14); },
         SpriteCanvas::WithAlpha(Color::Hex(0x0A0E24), 0.35f));
  c.Fill([&](Vector2 p) { return Shapes::Circle(p, knob, H / 2 - 14); },
         [&](Vector2 p) { return SpriteCanvas::Mix(kWhite, Color::Hex(0xDDE6FF), engine::Mathf::Clamp01(p.y / H)); });
  return c.image();
}

}  // namespace

std::vector<NamedSprite> DialogIcons::Make() {
  return {
      {"mission_btn", Face(Color::Hex(0x5BEA9A), Color::Hex(0x1FA65C))},
      {"mission_btn2", Face(Color::Hex(0x6FA8FF), Color::Hex(0x2A62D6))},
      {"mission_btn3", Face(Color::Hex(0x5A6496), Color::Hex(0x394172))},
      {"tab-hover", Face(Color::Hex(0xFFB347), Color::Hex(0xE0661A))},
      {"tab", Face(Color::Hex(0x3E4A94), Color::Hex(0x2A3470))},
      {"open", Switch(true)},
      {"close", Switch(false)},
  };
}
