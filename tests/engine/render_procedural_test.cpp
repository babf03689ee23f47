// The pictures our code draws: shapes cover what they should, edges are antialiased, and the
// brick material is lighter at the top and darker along the bottom edge.
#include <gtest/gtest.h>

#include "engine/render/ProceduralTextures.h"

using namespace engine;

namespace {

float Luma(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

struct Probe {
  const char* what;
  int x, y;
  float minAlpha, maxAlpha;
};

void ExpectCoverage(const Image& img, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.what);
    float a = img.GetPixel(p.x, p.y).a;
    EXPECT_GE(a, p.minAlpha);
    EXPECT_LE(a, p.maxAlpha);
  }
}

TEST(ProceduralTextures, ShapesCoverTheirArea) {
  Color fill = Color::Hex(0x2FD37A);
  ExpectCoverage(ProceduralTextures::RoundedRect(100, 100, 12, fill),
                 {{"centre", 50, 50, 1, 1}, {"corner", 1, 1, 0, 0.05f}, {"edge middle", 50, 1, 0.4f, 1}});
  ExpectCoverage(ProceduralTextures::Disc(64, fill),
                 {{"centre", 32, 32, 1, 1}, {"corner", 2, 2, 0, 0}, {"rim", 32, 1, 0.2f, 1}});
  ExpectCoverage(ProceduralTextures::Disc(64, fill, 12),
                 {{"core", 32, 32, 1, 1}, {"glow", 32, 8, 0.02f, 0.6f}, {"corner", 0, 0, 0, 0}});
  ExpectCoverage(ProceduralTextures::Ring(64, 6, fill),
                 {{"hole", 32, 32, 0, 0}, {"band", 32, 4, 0.9f, 1}, {"outside", 1, 1, 0, 0}});
  ExpectCoverage(ProceduralTextures::Triangle(64, 4, fill),
                 {{"inside lower-left", 16, 48, 1, 1}, {"upper-right", 48, 16, 0, 0}, {"sharp corner", 62, 1, 0, 0}});
}

TEST(ProceduralTextures, EdgesAreAntialiased) {
  // A disc of radius ~31 has a rim of about 2 pi r pixels that are only partly covered.
  Image disc = ProceduralTextures::Disc(64, Color::white());
  int partial = 0, solid = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float a = disc.GetPixel(x, y).a;
      partial += a > 0.02f && a < 0.98f;
      solid += a >= 0.98f;
    }
  EXPECT_GT(partial, 120);
  EXPECT_LT(partial, 260);
  EXPECT_NEAR(solid, 3.14159f * 31 * 31, 200);
}

TEST(ProceduralTextures, BrickMaterialIsLitOnTopAndShadedAtTheBottom) {
  Color fill = Color::Hex(0x3D8BFF);
  Image brick = ProceduralTextures::RoundedRect(100, 100, 12, fill);
  float top = Luma(brick.GetPixel(50, 6)), middle = Luma(brick.GetPixel(50, 60)),
        bottom = Luma(brick.GetPixel(50, 96));
  EXPECT_GT(top, middle + 0.05f);
  EXPECT_LT(bottom, middle - 0.05f);
  EXPECT_NEAR(middle, Luma(fill), 0.01f);
  // Without the material the colour is flat.
  Image flat = ProceduralTextures::FlatRoundedRect(100, 100, 12, fill);
  EXPECT_NEAR(Luma(flat.GetPixel(50, 6)), Luma(flat.GetPixel(50, 96)), 0.01f);
}

TEST(ProceduralTextures, TransparentPixelsKeepTheShapeColour) {
  // Linear filtering mixes neighbours; a black transparent border would darken every edge.
  Color fill = Color::Hex(0xFF9A2E);
  Color corner = ProceduralTextures::RoundedRect(40, 40, 10, fill).GetPixel(0, 0);
  EXPECT_EQ(corner.a, 0);
  EXPECT_NEAR(corner.r, fill.r, 0.01f);
  EXPECT_NEAR(corner.g, fill.g, 0.01f);
}

TEST(ProceduralTextures, GradientRunsTopToBottom) {
  Image g = ProceduralTextures::VerticalGradient(2, 11, Color::black(), Color::white());
  EXPECT_NEAR(g.GetPixel(0, 0).r, 0, 0.01f);
  EXPECT_NEAR(g.GetPixel(1, 5).r, 0.5f, 0.01f);
  EXPECT_NEAR(g.GetPixel(0, 10).r, 1, 0.01f);
}

}  // namespace
