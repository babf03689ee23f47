// Real pixels from the software renderer: screenshots of headless runs and of a drawing backend,
// letterbox bars in the background colours, and PNG files that read back as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineTest.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageIO.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Renders small scenes to real pixels and checks chosen points of the image, then checks the PNG
// and texture loading around it. A test builds a camera and some content, runs frames so that it
// is drawn, and captures or saves the result. Some tests stay on the null backend and others
// restart the engine on an offscreen renderer of a chosen size. Colours are compared channel by
// channel with a tolerance and without alpha, and files go into the fixture's data directory.
bool Near(Color a, Color b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

class ScreenshotTest : public EngineTest {
 protected:
  // Restarts the engine on an offscreen software renderer of that size.
  void UseOffscreen(PixelSize size) {
    // The running engine is shut down before the new one starts, so call this before creating the
    // camera and the blocks. Pointers taken from the old engine must not be used afterwards.
    Engine::Shutdown();
    Engine::Init(Config(), SdlRenderBackend::CreateOffscreen(size));
  }
  Camera* AddCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    return cam->AddComponent<Camera>();
  }
  // The size is in world units and no sprite is set, so the block shows its plain colour centred
  // on the given point.
  SpriteRenderer* Block(Vector2 at, Vector2 size, Color color) {
    auto* s = GameObject::Create("block")->AddComponent<SpriteRenderer>();
    s->transform().SetPosition({at.x, at.y, 0});
    s->size = size;
    s->color = color;
    return s;
  }
  fs::path Shot(const char* name) const { return dataDir_ / name; }
};

TEST_F(ScreenshotTest, HeadlessRunsSaveAPictureOfTheNullOutputSize) {
  Camera* cam = AddCamera();
  Block({0, 0}, {2, 2}, Color::Hex(0xFF4D5E));
  Frames(1);
  ASSERT_TRUE(RenderSystem::Active()->SaveScreenshot(Shot("headless.png").string()));
  std::optional<Image> png = ImageIO::LoadPng(Shot("headless.png").string());
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 1080);
  EXPECT_EQ(png->height(), 1920);
  // The picture shows about 100.4 pixels per unit, so the two-unit block covers roughly 440 to 640
  // across and the centre pixel is inside it. The probes at x = 10 miss it and see the
  // background's first and last rows.
  EXPECT_TRUE(Near(png->GetPixel(540, 960), Color::Hex(0xFF4D5E)));
  EXPECT_TRUE(Near(png->GetPixel(10, 0), cam->backgroundTop, 0.01f));
  EXPECT_TRUE(Near(png->GetPixel(10, 1919), cam->backgroundBottom, 0.01f));
}

TEST_F(ScreenshotTest, BarsKeepTheBackgroundWhateverTheWorldDraws) {
  struct Case {
    PixelSize output;
    Vector2 inBar;
  };
  // In 480x270 the picture is 152 wide and starts at x = 164, so (20, 135) is in the left bar. In
  // 270x700 it is 480 tall and starts at y = 110, so (135, 20) is in the top bar.
  const Case cases[] = {{{480, 270}, {20, 135}}, {{270, 700}, {135, 20}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output.width);
    UseOffscreen(c.output);
    Camera* cam = AddCamera();
    Block({0, 0}, {100, 100}, Color::white());  // far larger than the view
    Frames(1);
    std::optional<Image> frame = RenderSystem::Active()->CaptureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), c.output.width);
    EXPECT_EQ(frame->height(), c.output.height);
    EXPECT_TRUE(Near(frame->GetPixel(c.output.width / 2, c.output.height / 2), Color::white()));
    Color bar = frame->GetPixel(static_cast<int>(c.inBar.x), static_cast<int>(c.inBar.y));
    // The block is wider and taller than the whole output, so without clipping to the picture this
    // pixel would be white.
    EXPECT_FALSE(Near(bar, Color::white(), 0.3f));
    EXPECT_LE(bar.b, cam->backgroundBottom.b + 0.02f);
  }
}

TEST_F(ScreenshotTest, TexturedSpritesShowTheirPixels) {
  UseOffscreen({270, 480});
  AddCamera();
  Texture* tex = RenderSystem::Active()->CreateTexture(
      "test/brick", ProceduralTextures::RoundedRect(64, 64, 8, Color::Hex(0x3D8BFF), 0, 0));
  auto* s = GameObject::Create("brick")->AddComponent<SpriteRenderer>();
  s->sprite = Sprite::Whole(tex, 64);  // one world unit
  // The scale makes the one-unit sprite four units wide, about 100 pixels here. Its right edge is
  // near x = 185, so the probe at 195 has left it.
  s->transform().SetLocalScale({4, 4, 1});
  Frames(1);
  std::optional<Image> frame = RenderSystem::Active()->CaptureFrame();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(Near(frame->GetPixel(135, 240), Color::Hex(0x3D8BFF), 0.03f));
  // Four world units at 25.1 pixels per unit: the edge of the brick is ~50 pixels from the centre.
  EXPECT_FALSE(Near(frame->GetPixel(135 + 60, 240), Color::Hex(0x3D8BFF), 0.1f));
}

// Bold capitals are far wider than the null backend's estimate of a glyph: a headless screenshot
// must fit the label to the glyphs it draws, or the picture shows text spilling out of its box.
TEST_F(ScreenshotTest, HeadlessScreenshotsFitLabelsToTheGlyphsTheyDraw) {
  AddCamera();
  Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  GameObject* go = GameObject::Create("label", &canvas->transform());
  constexpr float kLeft = 340, kWidth = 400;
  // The box is placed from the canvas's bottom-left corner and spans 340 to 740 across and 900 to
  // 1020 up. The output is 1080x1920, so one canvas unit is one pixel.
  go->AddComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {kLeft, 900}, {kWidth, 120});
  auto* label = go->AddComponent<UiText>();
  label->text = "MMMMMMMMMMMM";
  label->fontSize = 60;
  label->weight = FontWeight::Bold;
  label->color = Color::white();
  Frames(2);
  std::optional<Image> frame = RenderSystem::Active()->CaptureFrame();
  ASSERT_TRUE(frame);
  int inside = 0, outside = 0;
  // Image rows count from the top, so the box's 900 to 1020 from below become rows 1920 - 1020 =
  // 900 up to 1019. Each row is scanned over its full width to catch glyphs that spill out
  // sideways.
  for (int y = 1920 - 900 - 120; y < 1920 - 900; ++y)
    for (int x = 0; x < 1080; ++x) {
      // Only nearly white pixels count as glyph. This drops the background and the faint
      // antialiased edges, and the box gets one pixel of slack on each side.
      if (frame->GetPixel(x, y).r < 0.8f) continue;
      (x >= kLeft - 1 && x <= kLeft + kWidth + 1 ? inside : outside) += 1;
    }
  EXPECT_GT(inside, 0) << "the label is drawn";
  EXPECT_EQ(outside, 0) << "and stays inside its box";
}

TEST_F(ScreenshotTest, PngReadsBackAsWritten) {
  Image image = ProceduralTextures::Disc(33, Color::Hex(0xFFE97A), 4);
  ASSERT_TRUE(ImageIO::SavePng(image, Shot("disc.png").string()));
  std::optional<Image> back = ImageIO::LoadPng(Shot("disc.png").string());
  ASSERT_TRUE(back);
  // PNG is lossless, so the pixels must match exactly, the half-transparent glow included.
  EXPECT_EQ(back->pixels(), image.pixels());
}

TEST_F(ScreenshotTest, MissingOrBrokenFilesLogAndReturnNothing) {
  EXPECT_EQ(RenderSystem::Active()->LoadTexture((dataDir_ / "none.png").string()), nullptr);
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // it is loaded.
  std::ofstream(Shot("broken.png")) << "not a png";
  EXPECT_EQ(RenderSystem::Active()->LoadTexture(Shot("broken.png").string()), nullptr);
  // One problem is logged for the missing file and one for the broken file. The count is taken
  // before the empty image is saved, so it says nothing about that call.
  EXPECT_EQ(problems_.size(), 2u);
  EXPECT_FALSE(ImageIO::SavePng(Image(), Shot("empty.png").string()));
}

// The second load must return the same pointer, not just an equal texture. The uneven 8x4 size
// would show width and height being swapped.
TEST_F(ScreenshotTest, LoadedTexturesAreCachedByPath) {
  ASSERT_TRUE(ImageIO::SavePng(Image(8, 4, Color::white()), Shot("tile.png").string()));
  Texture* a = RenderSystem::Active()->LoadTexture(Shot("tile.png").string());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->width(), 8);
  EXPECT_EQ(a->height(), 4);
  EXPECT_EQ(RenderSystem::Active()->LoadTexture(Shot("tile.png").string()), a);
}

}  // namespace
