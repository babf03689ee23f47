/*
 * Draws the HUD's buttons and symbols in code and returns them as named images. Each drawing
 * function builds a signed distance, negative inside the shape, by joining simple shapes with
 * Union and Subtract, and has a SpriteCanvas fill it. Layers are painted in call order, so faces,
 * glows and shadows come before what lies on them. Single-colour symbols go through Symbol, which
 * adds the shadow; the balls, the sight and the gift box mix colours and fill their own layers.
 * Make runs every drawing and pairs it with its name.
 */
#include "HudIcons.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"
#include "SpriteCanvas.h"

using engine::Color;
using engine::Vector2;
using Distance = SpriteCanvas::Distance;

namespace {

// The button face is sized from S, but the symbols use fixed coordinates laid out around (64, 64),
// so another kSize would need them moved as well.
constexpr int S = HudIcons::kSize;
constexpr float kPi = engine::Mathf::PI;
const Color kWhite = Color::white();
const Color kShadow = Color::Hex(0x0A0E24, 0.45f);
const Color kGold = Color::Hex(0xFFC61A);
const Color kGoldDeep = Color::Hex(0xB8860B);

float Union(float a, float b) { return std::min(a, b); }
// Negating b swaps its inside and outside, and the larger value keeps points that are in a and not
// in b: with a = -5 and b = -2 the result is 2, outside.
float Subtract(float a, float b) { return std::max(a, -b); }

// An arc of the ring around centre from angle a0 to a1 (radians, counter-clockwise from +x with y
// pointing down the picture, so the angles turn clockwise on screen), with round ends.
float Arc(Vector2 p, Vector2 centre, float radius, float halfWidth, float a0, float a1) {
  const Vector2 d = p - centre;
  // atan2 gives -pi to pi, and the loop adds full turns until the angle reaches a0, so one
  // comparison with a1 settles it. From -0.9 to 0.9, a direction of -1.5 becomes about 4.78 and
  // lies past the end. The loop cannot turn an angle back, so a0 must not be below -pi.
  float angle = std::atan2(d.y, d.x);
  while (angle < a0) angle += 2 * kPi;
  if (angle <= a1) return std::fabs(d.magnitude() - radius) - halfWidth;
  // Outside the sweep the nearer end point counts, which makes each end a half disc of radius
  // halfWidth.
  const Vector2 e0 = centre + Vector2{std::cos(a0), std::sin(a0)} * radius;
  const Vector2 e1 = centre + Vector2{std::cos(a1), std::sin(a1)} * radius;
  return std::min(Vector2::Distance(p, e0), Vector2::Distance(p, e1)) - halfWidth;
}

// A white symbol with a soft dark drop shadow, so it reads on any button colour.
void Symbol(SpriteCanvas& c, const Distance& shape, Color color = kWhite) {
  // Sampling the shape 4 higher moves its picture 4 down. The shadow is filled first so that the
  // symbol covers it.
  c.Fill([&](Vector2 p) { return shape(p - Vector2{0, 4}); }, kShadow);
  c.Fill(shape, color);
}

// The round-cornered face of a HUD button: the brick material in the button's colour.
void ButtonFace(SpriteCanvas& c, Color top, Color bottom) {
  const Vector2 m = c.centre();
  c.Fill(
      [&](Vector2 p) {
        return Shapes::RoundedBox(p, m, {S / 2.f - 2, S / 2.f - 2}, 30);
      },
      [&](Vector2 p) { return SpriteCanvas::Mix(top, bottom, engine::Mathf::Clamp01(p.y / S)); });
  // The dark band runs from S - 16 to S - 2, ending level with the face, whose half size stops 2
  // short of the picture's edge.
  c.Fill(
      [&](Vector2 p) {
        return Shapes::RoundedBox(p, {m.x, S - 9.f}, {S / 2.f - 2, 7}, 7);
      },
      SpriteCanvas::WithAlpha(Color::black(), 0.18f));
  c.Fill(
      [&](Vector2 p) {
        return Shapes::RoundedBox(p, {m.x, 22}, {S / 2.f - 16, 10}, 10);
      },
      SpriteCanvas::WithAlpha(kWhite, 0.16f));
}

const Color kBlueTop = Color::Hex(0x5B6BD0), kBlueBottom = Color::Hex(0x2E3A80);

engine::Image Pause() {
  SpriteCanvas c(S, S);
  ButtonFace(c, kBlueTop, kBlueBottom);
  Symbol(c, [](Vector2 p) {
    return Union(Shapes::RoundedBox(p, {48, 64}, {10, 30}, 5), Shapes::RoundedBox(p, {80, 64}, {10, 30}, 5));
  });
  return c.image();
}

// A gear: the settings of the sound drawer.
engine::Image Settings() {
  SpriteCanvas c(S, S);
  ButtonFace(c, kBlueTop, kBlueBottom);
  const Vector2 m{64, 64};
  Symbol(c, [&](Vector2 p) {
    float teeth = 1e9f;
    for (int i = 0; i < 8; ++i) {
      const float a = i * kPi / 4;
      const Vector2 dir{std::cos(a), std::sin(a)};
      // Each tooth starts at 26, inside the disc of radius 29, so no gap shows, and reaches 36 + 7
      // = 43 from the centre. Its inner end stops at 19, clear of the hole of 12.
      teeth = Union(teeth, Shapes::Capsule(p, m + dir * 26.f, m + dir * 36.f, 7));
    }
    return Subtract(Union(Shapes::Circle(p, m, 29), teeth), Shapes::Circle(p, m, 12));
  });
  return c.image();
}

engine::Image Play() {
  SpriteCanvas c(S, S);
  // Taking 4 off the distance grows the triangle by 4 on every side and rounds its corners.
  Symbol(c, [](Vector2 p) { return Shapes::Polygon(p, {{42, 26}, {42, 102}, {104, 64}}) - 4; });
  return c.image();
}

// A speaker; with waves when the sound is on, with a cross when it is off.
engine::Image Sound(bool on) {
  SpriteCanvas c(S, S);
  // Shared by both states, so the speaker stays in the same place when the sound is switched.
  auto speaker = [](Vector2 p) {
    return Union(Shapes::RoundedBox(p, {32, 64}, {12, 16}, 3),
                 Shapes::Polygon(p, {{36, 50}, {66, 24}, {66, 104}, {36, 78}}) - 2);
  };
  if (on) {
    Symbol(c, [&](Vector2 p) {
      // The waves are centred on the speaker's mouth and cover 13 to 23 and 31 to 41 from it,
      // which leaves a gap of 8 between them.
      return Union(speaker(p), Union(Arc(p, {66, 64}, 18, 5, -0.9f, 0.9f), Arc(p, {66, 64}, 36, 5, -0.9f, 0.9f)));
    });
  } else {
    Symbol(c, [&](Vector2 p) {
      return Union(speaker(p),
                   Union(Shapes::Capsule(p, {80, 48}, {110, 80}, 6), Shapes::Capsule(p, {110, 48}, {80, 80}, 6)));
    });
  }
  return c.image();
}

engine::Image Help() {
  SpriteCanvas c(S, S);
  Symbol(c, [](Vector2 p) {
    // With y pointing down, -pi is the left end and the sweep goes over the top to 0.6, a little
    // below the right side. The stem starts at that same angle with the same half width, so the
    // two join smoothly; change these values together.
    const float hook = Arc(p, {64, 46}, 22, 8, -kPi, 0.6f);
    const float stem = Shapes::Capsule(p, {64 + 22 * std::cos(0.6f), 46 + 22 * std::sin(0.6f)}, {64, 80}, 8);
    return Union(Union(hook, stem), Shapes::Circle(p, {64, 104}, 9));
  });
  return c.image();
}

// A circular arrow that comes back to its start.
engine::Image Retry() {
  SpriteCanvas c(S, S);
  const Vector2 m{64, 66};
  // The arrow head sits at start, a little right of the top, and points toward falling angles,
  // into the gap that the missing 1.2 radians leave.
  const float r = 32, start = -kPi / 2 + 0.5f, end = start + 2 * kPi - 1.2f;
  const Vector2 tip = m + Vector2{std::cos(start), std::sin(start)} * r;
  Symbol(c, [&](Vector2 p) {
    const Vector2 tangent{std::sin(start), -std::cos(start)};
    const Vector2 out{std::cos(start), std::sin(start)};
    const Vector2 head = tip + tangent * 20.f;
    // The arc begins 0.35 radians, about 11 pixels, behind tip, so its round end of 8 just runs
    // into the head's base, which lies 4 behind.
    return Union(Arc(p, m, r, 8, start + 0.35f, end),
                 Shapes::Polygon(p, {head, tip + out * 20.f - tangent * 4.f, tip - out * 20.f - tangent * 4.f}));
  });
  return c.image();
}

engine::Image Home() {
  SpriteCanvas c(S, S);
  Symbol(c, [](Vector2 p) {
    const float roof = Shapes::Polygon(p, {{64, 18}, {114, 62}, {14, 62}}) - 3;
    const float body = Shapes::RoundedBox(p, {64, 82}, {32, 26}, 4);
    // The door reaches down to 110, past the body's 108, so it opens through the bottom edge.
    return Subtract(Union(roof, body), Shapes::RoundedBox(p, {64, 94}, {10, 16}, 3));
  });
  return c.image();
}

engine::Image Arrow(bool right) {
  SpriteCanvas c(S, S);
  const float k = right ? 1.f : -1.f;
  Symbol(c, [k](Vector2 p) {
    // k mirrors the picture about x = 64: the tip is at 88 for right and 40 for left, and both
    // strokes end there.
    const Vector2 tip{64 + k * 24, 64};
    return Union(Shapes::Capsule(p, {64 - k * 16, 28}, tip, 11), Shapes::Capsule(p, {64 - k * 16, 100}, tip, 11));
  });
  return c.image();
}

// Three balls with a plus badge: the extra balls of every game while the bonus runs.
engine::Image ExtraBalls(bool vip, float scale = 1) {
  // The scale goes to the canvas alone; the coordinates below are the same at every scale.
  SpriteCanvas c(S, S, scale);
  const Color ball = vip ? kGold : Color::Hex(0xF4F7FF);
  const Color glow = vip ? Color::Hex(0xFFE97A, 0.6f) : Color::Hex(0x9CC8FF, 0.6f);
  const Vector2 balls[3] = {{36, 84}, {80, 84}, {58, 46}};
  for (Vector2 b : balls) {
    c.Glow([&](Vector2 p) { return Shapes::Circle(p, b, 18); }, glow, 10);
    // The gradient is measured on each ball, from white at its top (b.y - 18) to the full colour
    // at its bottom (b.y + 18).
    c.Fill([&](Vector2 p) { return Shapes::Circle(p, b, 18); },
           [&](Vector2 p) { return SpriteCanvas::Mix(kWhite, ball, engine::Mathf::Clamp01((p.y - b.y + 18) / 36)); });
  }
  const Vector2 badge{100, 30};
  c.Fill([&](Vector2 p) { return Shapes::Circle(p, badge, 22); }, vip ? Color::Hex(0xFF4D5E) : Color::Hex(0x2FD37A));
  c.Fill(
      [&](Vector2 p) {
        return Union(Shapes::Capsule(p, badge - Vector2{11, 0}, badge + Vector2{11, 0}, 4),
                     Shapes::Capsule(p, badge - Vector2{0, 11}, badge + Vector2{0, 11}, 4));
      },
      kWhite);
  return c.image();
}

// A sight: a ring with four ticks and a dot; none left is grey, silver and gold by type.
engine::Image Sight(Color rim, Color inner, float scale = 1) {
  SpriteCanvas c(S, S, scale);
  const Vector2 m{64, 64};
  // The glow and the fill share this one shape, so the glow follows the outline. The ticks run
  // from 22 to 56 and cross the ring at 38.
  auto sight = [&](Vector2 p) {
    float d = Shapes::Ring(p, m, 38, 7);
    const Vector2 dirs[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (Vector2 dir : dirs) d = Union(d, Shapes::Capsule(p, m + dir * 22.f, m + dir * 56.f, 5));
    return Union(d, Shapes::Circle(p, m, 8));
  };
  c.Glow(sight, SpriteCanvas::WithAlpha(inner, 0.5f), 8);
  c.Fill(sight, [&](Vector2 p) { return SpriteCanvas::Mix(inner, rim, engine::Mathf::Clamp01(p.y / S)); });
  return c.image();
}

// The mission button: a gift box on a button face, gold and glowing when an award waits.
engine::Image Reward(bool lit) {
  SpriteCanvas c(S, S);
  if (lit) {
    ButtonFace(c, Color::Hex(0xFFB347), Color::Hex(0xE0661A));
  } else {
    ButtonFace(c, kBlueTop, kBlueBottom);
  }
  const Color box = lit ? Color::Hex(0xFF4D5E) : Color::Hex(0x8C9BDB);
  const Color ribbon = lit ? Color::Hex(0xFFE97A) : Color::Hex(0xDDE8FF);
  // Symbol takes a single colour, so the two-coloured box gets its shadow here, 2 wider on each
  // side than the box.
  c.Fill([](Vector2 p) { return Shapes::RoundedBox(p - Vector2{0, 4}, {64, 80}, {34, 26}, 5); }, kShadow);
  c.Fill([](Vector2 p) { return Shapes::RoundedBox(p, {64, 80}, {32, 26}, 5); }, box);
  c.Fill([](Vector2 p) { return Shapes::RoundedBox(p, {64, 50}, {38, 10}, 4); }, box);
  // The ribbon is filled after box and lid, in one shape, so it crosses the seam between them
  // unbroken.
  c.Fill(
      [](Vector2 p) {
        return Union(Shapes::RoundedBox(p, {64, 76}, {7, 32}, 2), Shapes::RoundedBox(p, {64, 50}, {38, 5}, 2));
      },
      ribbon);
  c.Fill([](Vector2 p) { return Union(Shapes::Ring(p, {52, 34}, 9, 4), Shapes::Ring(p, {76, 34}, 9, 4)); }, ribbon);
  return c.image();
}

}  // namespace

// The dialog pictures repeat a drawing with the same colours at kDialogScale; Multiple20_big is
// drawn at the default scale.
std::vector<NamedSprite> HudIcons::Make() {
  return {
      {"hud_pause", Pause()},
      {"hud_settings", Settings()},
      {"hud_play", Play()},
      {"hud_sound_on", Sound(true)},
      {"hud_sound_off", Sound(false)},
      {"hud_help", Help()},
      {"hud_retry", Retry()},
      {"hud_home", Home()},
      {"hud_arrow_left", Arrow(false)},
      {"hud_arrow_right", Arrow(true)},
      {"Multiple", ExtraBalls(true)},
      {"Multiple20_big", ExtraBalls(false)},
      {"AimAssistDef", Sight(Color::Hex(0x4A5488), Color::Hex(0x6B76A8))},
      {"AimAssistSilver", Sight(Color::Hex(0x9AA7C0), Color::Hex(0xF4F7FF))},
      {"AimAssistGold", Sight(kGoldDeep, Color::Hex(0xFFE97A))},
      {"Multiple_big", ExtraBalls(true, kDialogScale)},
      {"AimAssistSilver_big", Sight(Color::Hex(0x9AA7C0), Color::Hex(0xF4F7FF), kDialogScale)},
      {"AimAssistGold_big", Sight(kGoldDeep, Color::Hex(0xFFE97A), kDialogScale)},
      {"rewardBtn", Reward(true)},
      {"rewardBtn_d", Reward(false)},
  };
}
