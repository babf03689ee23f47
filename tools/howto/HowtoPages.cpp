#include "HowtoPages.h"

#include <cmath>
#include <functional>
#include <string>

#include "PageStage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "scenes/LevelArt.h"

using engine::Color;
using engine::Vector2;
using P = PageStage;

namespace {

const Color kArrow = Color::Hex(0xFFE97A);
const Color kPath = Color::Hex(0xFFFFFF, 0.35f);
const Color kGood = Color::Hex(0x2FD37A);
const Color kDanger = Color::Hex(0xFF4D5E);
constexpr float kCeiling = 4.2f;
constexpr float kLaunch = -3.5f;
constexpr float kBallY = kLaunch + 0.13f;
constexpr int kRed = 0, kBlue = 1, kGreen = 2, kPurple = 3, kOrange = 4, kPink = 5, kYellow = 7;

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

// Balls along a segment, fading toward the last: a volley on its way.
void Volley(P& s, Vector2 from, Vector2 to, std::initializer_list<float> at) {
  float alpha = 1;
  for (float t : at) {
    s.Ball(Lerp(from, to, t), alpha);
    alpha *= 0.75f;
  }
}

void LaunchPoint(P& s, float x, const std::string& count) {
  s.Ball({x, kBallY});
  s.Text(count, {x, kLaunch - 0.42f}, 0.34f, Color::Hex(0xDDE8FF));
}

// 1. Press where the balls should go: the guide shows the way, the volley follows it.
void AimAndLaunch(P& s) {
  s.Field(kCeiling, kLaunch);
  const int top[] = {3, 5, 2, 4, 6, 2};
  for (int i = 0; i < 6; ++i) s.Brick({-3.45f + P::kPitch * i, 3.0f}, i % 3 == 1 ? kGreen : kBlue, top[i]);
  s.Brick({-2.3f, 1.85f}, kPurple, 1);
  s.Brick({-1.15f, 1.85f}, kBlue, 2);
  const Vector2 from{0, kBallY}, hit{-2.0f, 1.85f - P::kBrick / 2};
  s.Guide({from, hit});
  s.Bounce(hit);
  LaunchPoint(s, 0, "x12");
  Volley(s, from, hit, {0.12f, 0.24f, 0.36f});
  s.Finger(Lerp(from, hit, 0.62f), 62);
}

// 2. Every wall and the ceiling send a ball back at the same angle.
void Bounces(P& s) {
  s.Field(kCeiling, kLaunch);
  const float wall = 4.5f * P::kPitch - 0.2f;
  const Vector2 a{-1.0f, kBallY};
  const Vector2 b{wall, 0.2f};
  const float slope = (b.y - a.y) / (b.x - a.x);
  const Vector2 c{b.x - (kCeiling - 0.2f - b.y) / slope, kCeiling - 0.2f};
  const Vector2 d{-wall, c.y - (c.x + wall) * slope};
  const Vector2 e{-wall + 1.6f, d.y - 1.6f * slope};
  s.Path({a, b, c, d, e}, kPath);
  for (Vector2 p : {b, c, d}) s.Bounce(p);
  s.Arrow(Lerp(d, e, 0.2f), e, kArrow);
  for (float t : {0.35f, 0.7f}) s.Ball(Lerp(a, b, t));
  s.Ball(Lerp(b, c, 0.5f));
  s.Ball(Lerp(c, d, 0.5f));
  LaunchPoint(s, a.x, "x1");
}

// 3. A triangle's slope turns a ball: straight up into it, out to the side.
void Triangles(P& s) {
  s.Field(kCeiling, kLaunch);
  s.Triangle({-2.3f, 3.0f}, "bl", kOrange, 3);
  s.Triangle({0, 3.0f}, "br", kPink, 2);
  s.Triangle({2.3f, 3.0f}, "tl", kOrange, 4);
  const Vector2 at{0.5f, 1.0f};
  s.Triangle(at, "tr", kPurple, 5);
  s.Brick({at.x + P::kPitch, at.y}, kBlue, 3);
  const float x = at.x - 0.2f;
  const Vector2 from{x, kBallY}, hit{x, at.y + 0.2f}, out{-4.5f * P::kPitch + 0.2f, at.y + 0.2f};
  s.Path({from, hit, out}, kPath);
  s.Bounce(hit);
  s.Ball(Lerp(from, hit, 0.45f));
  s.Ball(Lerp(hit, out, 0.35f));
  s.Arrow(Lerp(hit, out, 0.55f), Lerp(hit, out, 0.95f), kArrow);
  LaunchPoint(s, x, "x1");
}

// 4. Each hit takes one off the number; at zero the brick breaks and scores.
void Numbers(P& s) {
  const float y = 1.0f;
  const float xs[4] = {-3.9f, -1.3f, 1.3f, 3.9f};
  for (int i = 0; i < 3; ++i) {
    s.Brick({xs[i], y}, kBlue, 3 - i);
    s.Ball({xs[i], y - 1.1f});
    s.Arrow({xs[i], y - 0.85f}, {xs[i], y - 0.58f}, Color::white(), 0.08f);
    s.Arrow({xs[i] + 0.68f, y}, {xs[i + 1] - 0.68f, y}, kArrow);
  }
  // The break: a flash where the brick stood and its fragments flying.
  s.Picture("flash_square", {xs[3], y}, {P::kBrick, P::kBrick}, P::kBrickOrder, Color::Hex(0x3D8BFF, 0.5f));
  const Vector2 bits[] = {{-0.5f, 0.4f},  {0.45f, 0.5f}, {-0.35f, -0.45f},
                          {0.55f, -0.3f}, {0.05f, 0.7f}, {-0.7f, -0.05f}};
  for (int i = 0; i < 6; ++i)
    s.Picture("fragment", {xs[3] + bits[i].x, y + bits[i].y}, {0.27f, 0.27f}, P::kFront, Color::Hex(0x3D8BFF),
              30.f * i);
  s.Text("+10", {xs[3], y + 1.15f}, 0.5f, Color::Hex(0xFFE97A));
  // Under the row, how it adds up: three hits break a 3.
  for (int i = 0; i < 3; ++i) s.Ball({-0.6f + 0.6f * i, -2.2f});
  s.Text("=", {1.1f, -2.2f}, 0.5f, Color::white());
  s.Brick({2.3f, -2.2f}, kBlue, 3, 0.5f);
}

// 5. A ring on the board adds a ball to every volley that follows.
void ExtraBall(P& s) {
  s.Field(kCeiling, kLaunch);
  for (int i = 0; i < 5; ++i) s.Brick({-2.3f + P::kPitch * i, 3.0f}, i % 2 ? kYellow : kGreen, 4 + i);
  const Vector2 ring{-1.15f, 0.8f};
  s.Picture("plusball_ring", ring, {1.05f, 1.05f}, P::kBrickOrder);
  s.Text("+1", ring, 0.36f, Color::white());
  const Vector2 from{-1.6f, kBallY};
  const Vector2 hit{from.x + (3.0f - P::kBrick / 2 - from.y) * (ring.x - from.x) / (ring.y - from.y),
                    3.0f - P::kBrick / 2};
  s.Path({from, hit}, kPath);
  s.Ball(Lerp(from, hit, 0.52f));
  s.Bounce(hit);
  LaunchPoint(s, from.x, "x5");
  // The launch count of the next volley.
  s.Text("x5", {1.5f, -1.6f}, 0.6f, Color::Hex(0xDDE8FF));
  s.Arrow({2.1f, -1.6f}, {3.1f, -1.6f}, kArrow);
  s.Text("x6", {3.8f, -1.6f}, 0.6f, kGood);
  s.Ball({3.8f, -0.95f});
}

// 6. A laser sweeps its row with a beam; the spinner throws a ball off in a new direction.
void LasersAndSpinner(P& s) {
  const float row = 2.6f;
  for (int i = -4; i <= 4; ++i) {
    if (i == 0) continue;
    if (std::abs(i) % 2 == 1) s.Brick({P::kPitch * i, row}, kRed, 2);
  }
  s.Picture("beam_h", {0, row}, {9.2f, 0.55f}, P::kBrickOrder + 2);
  for (int i : {-3, -1, 1, 3})
    s.Picture("flash_square", {P::kPitch * i, row}, {P::kBrick, P::kBrick}, P::kBrickOrder + 1,
              Color::Hex(0xFFFFFF, 0.45f));
  s.Picture("laser_h", {0, row}, {0.95f, 0.95f}, P::kBrickOrder + 3);
  s.Ball({0, row - 1.0f});
  s.Arrow({0, row - 0.8f}, {0, row - 0.5f}, Color::white(), 0.08f);

  const Vector2 spinner{0, -1.5f};
  s.Picture("xoay", spinner, {1.0f, 1.0f}, P::kBrickOrder);
  const Vector2 in{-3.6f, -3.6f};
  s.Path({in, spinner}, kPath);
  s.Ball(Lerp(in, spinner, 0.5f));
  const Vector2 exits[] = {{3.6f, -0.2f}, {-3.4f, -0.4f}, {3.2f, -3.6f}};
  for (Vector2 e : exits) {
    s.Guide({Lerp(spinner, e, 0.22f), Lerp(spinner, e, 0.8f)}, Color::Hex(0xFFE97A, 0.8f));
    s.Arrow(Lerp(spinner, e, 0.8f), e, kArrow, 0.1f);
  }
}

// 7. Blast bricks clear their row, their column, both, or the cells around them.
void Blasts(P& s) {
  const float rows[3] = {3.0f, 1.85f, 0.7f};
  for (int r = 0; r < 3; ++r)
    for (int c = -2; c <= 2; ++c) {
      const Vector2 at{P::kPitch * c, rows[r]};
      if (r == 1 && c == 0) continue;
      s.Brick(at, r == 1 ? kOrange : kBlue, 2 + (c + 2 + r) % 4, r == 1 ? 0.3f : 1.f);
    }
  s.Picture("blast_h", {0, rows[1]}, {7.2f, 1.3f}, P::kFront - 3);
  s.BlastBrick({0, rows[1]}, "bomb_h", kOrange, 1);
  // The legend: the four blasts and where each reaches.
  const char* blasts[] = {"bomb_h", "bomb_v", "bomb_cross", "bomb_square"};
  for (int i = 0; i < 4; ++i) {
    const Vector2 at{-3.45f + 2.3f * i, -2.0f};
    s.BlastBrick(at, blasts[i], kOrange + (i % 2) * 3, 0);
    const Vector2 m{at.x, -3.5f};
    const bool row = i == 0 || i == 2, column = i == 1 || i == 2;
    if (row) {
      s.Arrow(m, m + Vector2{0.75f, 0}, kArrow, 0.08f);
      s.Arrow(m, m - Vector2{0.75f, 0}, kArrow, 0.08f);
    }
    if (column) {
      s.Arrow(m, m + Vector2{0, 0.55f}, kArrow, 0.08f);
      s.Arrow(m, m - Vector2{0, 0.55f}, kArrow, 0.08f);
    }
    if (i == 3) s.Picture("burst_ring", m, {1.0f, 1.0f}, P::kFront, Color::Hex(0xFFE97A));
  }
}

// 8. The three boosters, each with what it does to the board.
void Boosters(P& s) {
  const float rows[3] = {2.8f, 0.0f, -2.8f};
  for (int i = 0; i < 3; ++i) {
    const Vector2 button{-4.0f, rows[i]};
    s.Picture(LevelArt::Button(), button, {1.4f, 1.4f}, P::kBrickOrder, Color::Hex(0x3A4690));
    s.Picture(LevelArt::BoosterIcon(i), button + Vector2{0, 0.04f}, {1.05f, 1.05f}, P::kBrickOrder + 1);
    s.Arrow({-2.95f, rows[i]}, {-2.15f, rows[i]}, kArrow);
  }
  // Bomb: every brick loses a quarter of its number.
  s.Brick({-1.4f, rows[0]}, kRed, 8);
  s.Brick({-0.25f, rows[0]}, kBlue, 12);
  s.Arrow({0.55f, rows[0]}, {1.55f, rows[0]}, Color::white(), 0.1f);
  s.Brick({2.3f, rows[0]}, kRed, 6);
  s.Brick({3.45f, rows[0]}, kBlue, 9);
  // Multiple: fifty more balls in the next volley.
  s.Ball({-1.4f, rows[1] + 0.45f});
  s.Text("x5", {-1.4f, rows[1] - 0.2f}, 0.5f, Color::Hex(0xDDE8FF));
  s.Arrow({-0.5f, rows[1]}, {0.8f, rows[1]}, Color::white(), 0.1f);
  for (int i = 0; i < 5; ++i) s.Ball({1.9f + 0.3f * i, rows[1] + 0.45f + (i % 2) * 0.2f});
  s.Text("x55", {2.5f, rows[1] - 0.2f}, 0.5f, kGood);
  // Landmine: the lowest row goes up in one blast.
  const float line = rows[2] - 0.7f;
  s.Path({{-2.2f, line}, {4.3f, line}}, Color::Hex(0xFFFFFF, 0.5f), 0.05f);
  for (int c = 0; c < 3; ++c) s.Brick({-1.6f + P::kPitch * c, rows[2]}, kGreen, 5 + c);
  s.Arrow({1.5f, rows[2]}, {2.2f, rows[2]}, Color::white(), 0.1f);
  s.Picture("blast_h", {3.3f, rows[2]}, {2.6f, 1.0f}, P::kFront - 3);
  const Vector2 bits[] = {{-0.6f, 0.35f}, {0.1f, 0.5f}, {0.7f, 0.3f}, {-0.3f, -0.4f}, {0.45f, -0.35f}};
  for (int i = 0; i < 5; ++i)
    s.Picture("fragment", {3.3f + bits[i].x, rows[2] + bits[i].y}, {0.24f, 0.24f}, P::kFront, Color::Hex(0x2FD37A),
              40.f * i);
}

// 9. Points fill the star bar; a brick that reaches the bottom line ends the game.
void StarsAndDanger(P& s) {
  const float barY = 3.4f;
  s.Picture("starbar_back", {0, barY}, {6.4f, 0.5f}, P::kBack + 1);
  auto* fill = s.Picture("starbar_fill", {-0.8f, barY}, {4.8f, 0.5f}, P::kBack + 2);
  fill->color = Color::white();
  const float at[3] = {0.05f, 0.7f, 1.f};
  for (int i = 0; i < 3; ++i)
    s.Picture(i < 2 ? "star_on" : "star_off", {-3.2f + 6.4f * at[i], barY + 0.05f}, {0.95f, 0.95f}, P::kBack + 3);
  s.Text("1260", {0, 2.35f}, 0.8f, Color::white());

  const float launch = -3.3f;
  s.Field(1.4f, launch);
  s.Picture(LevelArt::WarningBand(), {0, launch + 0.8f}, {10.35f, 1.6f}, P::kBack + 1);
  s.Picture(LevelArt::WarningBand(), {0, launch + 0.5f}, {10.35f, 1.0f}, P::kBack + 1);
  const float before = -0.95f, after = before - P::kPitch;
  for (int c = 0; c < 4; ++c) {
    const float x = -1.15f * 2 + P::kPitch * c * 1.5f;
    s.Brick({x, before}, kRed, 3 + c, 0.3f);
    s.Brick({x, after}, kRed, 3 + c);
  }
  s.Arrow({4.3f, before + 0.3f}, {4.3f, after - 0.4f}, kArrow);
  s.Path({{-5.2f, launch}, {5.2f, launch}}, kDanger, 0.09f);
  s.Ball({-3.6f, launch + 0.13f});
}

}  // namespace

std::vector<NamedSprite> HowtoPages::Make(const std::string& assetsDir) {
  const std::function<void(P&)> pages[] = {AimAndLaunch,     Bounces, Triangles, Numbers,       ExtraBall,
                                           LasersAndSpinner, Blasts,  Boosters,  StarsAndDanger};
  std::vector<NamedSprite> out;
  int n = 0;
  for (const auto& draw : pages) {
    P stage(assetsDir);
    draw(stage);
    out.push_back({"tut" + std::to_string(++n), stage.Capture(kWidth, kHeight)});
  }
  return out;
}
