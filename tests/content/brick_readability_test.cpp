// Every brick number reads at a glance: the numbers' colour against each of the eight brick
// colours, and against the shipped pictures under the number, keeps a contrast of at least
// 4.5:1, and no mark drawn on a brick (the blasts' arrows and burst, the double-strength border)
// reaches into the window the number takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "content/PlayPalette.h"
#include "engine/render/Image.h"
#include "engine/render/ImageIO.h"

using engine::Color;

namespace {

constexpr float kTextContrast = 4.5f;

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float Contrast(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Image Shipped(const std::string& name) {
  const std::string path = std::string(QZ_ASSETS_DIR) + "/Sprites/" + name + ".png";
  std::optional<engine::Image> image = engine::ImageIO::LoadPng(path);
  if (!image) ADD_FAILURE() << "cannot read " << path;
  return image ? *image : engine::Image(1, 1);
}

// Calls visit(x, y) for every pixel of the centred window the number takes.
template <class Visit>
void ForWindow(const engine::Image& image, Visit visit) {
  const float halfW = image.width() * PlayPalette::kNumberWindowWidth / 2;
  const float halfH = image.height() * PlayPalette::kNumberWindowHeight / 2;
  const float cx = image.width() / 2.f, cy = image.height() / 2.f;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (std::fabs(x + 0.5f - cx) <= halfW && std::fabs(y + 0.5f - cy) <= halfH) visit(x, y);
}

}  // namespace

TEST(BrickReadability, ContrastFormulaMatchesKnownPairs) {
  EXPECT_NEAR(Contrast(Color::white(), Color::black()), 21.f, 0.01f);
  EXPECT_NEAR(Contrast(Color::Hex(0x777777), Color::white()), 4.48f, 0.02f);
}

TEST(BrickReadability, NumberColourReadsOnEveryBrickColour) {
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(PlayPalette::kBrickNames[i]);
    EXPECT_GE(Contrast(PlayPalette::Number(), PlayPalette::Brick(i)), kTextContrast);
  }
}

// The pictures carry a highlight and a shade on top of the palette colour: the number must read
// on every pixel under it, not only on the flat colour.
TEST(BrickReadability, NumberReadsOnEveryShippedBrickPictureUnderIt) {
  for (int i = 0; i < 8; ++i) {
    const std::string name = std::string("brick_") + PlayPalette::kBrickNames[i];
    SCOPED_TRACE(name);
    const engine::Image brick = Shipped(name);
    float worst = 21;
    ForWindow(brick,
              [&](int x, int y) { worst = std::min(worst, Contrast(PlayPalette::Number(), brick.GetPixel(x, y))); });
    EXPECT_GE(worst, kTextContrast);
  }
}

TEST(BrickReadability, NoMarkReachesIntoTheNumbersWindow) {
  // A trace of the glow is allowed; a line of the mark is not.
  constexpr float kClear = 0.1f;
  for (const char* name : {"bomb_h", "bomb_v", "bomb_cross", "bomb_square", "brick_border"}) {
    SCOPED_TRACE(name);
    const engine::Image mark = Shipped(name);
    float most = 0;
    ForWindow(mark, [&](int x, int y) { most = std::max(most, mark.GetPixel(x, y).a); });
    EXPECT_LE(most, kClear);
  }
}
