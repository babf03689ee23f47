#include "DialogIcons.h"

#include "Shapes.h"
#include "SpriteCanvas.h"

using engine::Color;
using engine::Vector2;

namespace {

// A rounded face in the brick material: a vertical gradient, a darker bottom edge and a soft
// highlight along the top, as the HUD's buttons have.
engine::Image Face(int w, int h, float radius, Color top, Color bottom, float highlight) {
  SpriteCanvas c(w, h);
  const Vector2 m = c.centre();
  const Vector2 half{w / 2.f - 2, h / 2.f - 2};
  c.Fill([&](Vector2 p) { return Shapes::RoundedBox(p, m, half, radius); },
         [&](Vector2 p) { return SpriteCanvas::Mix(top, bottom, engine::Mathf::Clamp01(p.y / h)); });
  c.Fill(
      [&](Vector2 p) {
        return Shapes::RoundedBox(p, {m.x, h - 10.f}, {half.x - radius * 0.5f, 7}, 7);
      },
      SpriteCanvas::WithAlpha(Color::black(), 0.2f));
  c.Fill(
      [&](Vector2 p) {
        return Shapes::RoundedBox(p, {m.x, 20}, {half.x - radius * 0.6f, 9}, 9);
      },
      SpriteCanvas::WithAlpha(Color::white(), highlight));
  return c.image();
}

// The tab shown stands out bright with a gold line under its caption; a tab in the back is dim.
engine::Image Tab(bool shown) {
  constexpr int W = DialogIcons::kTabWidth, H = DialogIcons::kTabHeight;
  if (!shown) return Face(W, H, 40, Color::Hex(0x323D7E), Color::Hex(0x232C62), 0.08f);
  SpriteCanvas c(Face(W, H, 40, Color::Hex(0x6A7BE0), Color::Hex(0x3A48A8), 0.22f));
  c.Fill(
      [](Vector2 p) {
        return Shapes::RoundedBox(p, {W / 2.f, H - 22.f}, {W / 2.f - 70, 5}, 5);
      },
      Color::Hex(0xFFC61A));
  return c.image();
}

engine::Image ClaimButton(Color top, Color bottom, float highlight) {
  return Face(DialogIcons::kButtonWidth, DialogIcons::kButtonHeight, 42, top, bottom, highlight);
}

// A switch: a rounded track with its knob at the right (on, green) or the left (off, grey).
engine::Image Switch(bool on) {
  constexpr float W = DialogIcons::kSwitchWidth, H = DialogIcons::kSwitchHeight;
  SpriteCanvas c(DialogIcons::kSwitchWidth, DialogIcons::kSwitchHeight);
  const Vector2 m = c.centre();
  const Color track = on ? Color::Hex(0x2FD37A) : Color::Hex(0x4A5488);
  const Color deep = on ? Color::Hex(0x1E9E5A) : Color::Hex(0x333B6B);
  c.Fill(
      [&](Vector2 p) {
        return Shapes::RoundedBox(p, m, {W / 2 - 4, H / 2 - 8}, H / 2 - 8);
      },
      [&](Vector2 p) { return SpriteCanvas::Mix(deep, track, engine::Mathf::Clamp01(p.y / H + 0.2f)); });
  const Vector2 knob{on ? W - H / 2 : H / 2, m.y};
  c.Fill(
      [&](Vector2 p) {
        return Shapes::Circle(p - Vector2{0, 4}, knob, H / 2 - 14);
      },
      SpriteCanvas::WithAlpha(Color::Hex(0x0A0E24), 0.35f));
  c.Fill([&](Vector2 p) { return Shapes::Circle(p, knob, H / 2 - 14); },
         [&](Vector2 p) {
           return SpriteCanvas::Mix(Color::white(), Color::Hex(0xDDE6FF), engine::Mathf::Clamp01(p.y / H));
         });
  return c.image();
}

}  // namespace

std::vector<NamedSprite> DialogIcons::Make() {
  return {
      {"tab", Tab(false)},
      {"tab-hover", Tab(true)},
      {"mission_btn", ClaimButton(Color::Hex(0x46E58F), Color::Hex(0x1E9E5A), 0.22f)},
      {"mission_btn2", ClaimButton(Color::Hex(0x5C9DFF), Color::Hex(0x2C5FCC), 0.2f)},
      {"mission_btn3", ClaimButton(Color::Hex(0x5A628C), Color::Hex(0x3A416B), 0.08f)},
      {"open", Switch(true)},
      {"close", Switch(false)},
  };
}
