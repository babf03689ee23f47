// Pictures from files are decoded when first drawn, not when loaded: the size comes from the PNG
// header, a drawing backend decodes a picture once, a headless run decodes nothing until a
// screenshot, which still draws every picture, and a file whose body is damaged draws clear with
// one log line. Pictures painted by code wait the same way, and are painted once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageIO.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Checks when the pixels of a picture are produced, by running frames and reading the render
// system's counts of decoded and painted pictures. A test writes PNG files under the asset
// directory or makes pictures in memory, then shows one as a sprite over the middle of the view. A
// captured frame is sampled at a pixel and compared with the expected colour. Files may be written
// before the engine is restarted on the wanted backend, but textures and objects must be made
// after it.
const Color kRed = Color::Hex(0xE0302A), kBlue = Color::Hex(0x2A50E0), kGreen = Color::Hex(0x30C050);

// Counts how often the canvas walks to it.
class CountingGraphic final : public Graphic {
 public:
  void Submit(UiDrawContext&, const UiFrame&) override { ++submits; }
  int submits = 0;
};

// Each channel may be off by 0.02, about five steps of an 8-bit channel, so rounding between the
// picture and the captured frame does not fail a test. Alpha is not compared.
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) <= 0.02f && std::fabs(a.g - b.g) <= 0.02f && std::fabs(a.b - b.b) <= 0.02f;
}

class TextureDecodeTest : public EngineTest {
 protected:
  // Restarts the engine on that backend (the directories stay).
  void Use(std::unique_ptr<RenderBackend> backend) {
    // The old engine goes down before the new one starts, so texture and object pointers taken
    // before this call must not be used after it.
    Engine::Shutdown();
    Engine::Init(Config(), std::move(backend));
    // The sprites are seen through a camera, and the restarted engine gets its own here.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
  }
  // 270 x 480 has the shape of the 10.8 x 19.2 view, which gives 25 pixels to a world unit on both
  // axes.
  void UseOffscreen() { Use(SdlRenderBackend::CreateOffscreen({270, 480})); }
  void UseDiscarding() {
    Use(std::make_unique<NullRenderBackend>(PixelSize{270, 480}, NullRenderBackend::Mode::Discard));
  }

  // Takes the same path as Resources::LoadTexture, without the extension, so a test can use one
  // string for both.
  fs::path AssetFile(const std::string& path) const { return dataDir_ / "assets" / (path + ".png"); }
  void PutPicture(const std::string& path, int width, int height, Color color) const {
    fs::create_directories(AssetFile(path).parent_path());
    // A failed ASSERT leaves only this helper, not the test that called it; the test then runs on
    // without the file.
    ASSERT_TRUE(ImageIO::SavePng(Image(width, height, color), AssetFile(path).string()));
  }
  // A picture covering the middle of the view: 20 x 20 world units over the 10.8 x 19.2 view.
  static SpriteRenderer* Show(const Texture* texture) {
    auto* s = GameObject::Create("picture")->AddComponent<SpriteRenderer>();
    s->sprite = Sprite::Whole(texture);
    s->size = {20, 20};
    return s;
  }
  // Asks for the active render system on each call, because Use replaces it.
  static int Decoded() { return RenderSystem::Active()->decodedPictureCount(); }
  static Color Middle(const Image& frame) { return frame.GetPixel(frame.width() / 2, frame.height() / 2); }
};

TEST_F(TextureDecodeTest, TheHeaderGivesTheSizeAndTheFileIsNotDecodedOnLoad) {
  struct Case {
    const char* what;
    std::string bytes;  // empty: no file at all
    std::optional<PixelSize> size;
  };
  std::string png;
  {
    PutPicture("Sprites/seven", 7, 3, kRed);
    std::ifstream in(AssetFile("Sprites/seven"), std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::string zeroWide = png;
  // A PNG starts with an 8-byte signature and the 8 bytes of length and type of its header chunk;
  // the width follows in bytes 16 to 19 and the height in 20 to 23. So the 24 bytes kept in one
  // case below are just enough for the size, while 20 bytes lose the height.
  zeroWide.replace(16, 4, std::string(4, '\0'));
  const Case cases[] = {
      {"a whole PNG", png, PixelSize{7, 3}},
      {"only its header", png.substr(0, 24), PixelSize{7, 3}},
      {"cut inside the header", png.substr(0, 20), std::nullopt},
      {"not a PNG", "GIF89a not a png at all, long enough", std::nullopt},
      {"a width of zero", zeroWide, std::nullopt},
      {"no file", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dataDir_ / "header.png";
    // Clears the file of the case before; otherwise the "no file" case would read the zero-width
    // PNG.
    fs::remove(file);
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
    // size is read.
    if (!c.bytes.empty()) std::ofstream(file, std::ios::binary) << c.bytes;
    const std::optional<PixelSize> size = ImageIO::ReadPngSize(file.string());
    EXPECT_EQ(size.has_value(), c.size.has_value());
    // A mismatch is already reported above; the guard keeps an empty optional from being
    // dereferenced.
    if (size && c.size) {
      EXPECT_EQ(*size, *c.size);
    }
  }

  UseOffscreen();
  const Texture* seven = Resources::LoadTexture("Sprites/seven");
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->width(), 7);
  EXPECT_EQ(seven->height(), 3);
  EXPECT_EQ(Decoded(), 0) << "loading reads the header only";
}

TEST_F(TextureDecodeTest, ADrawingBackendDecodesOnlyWhatItDrawsAndOnlyOnce) {
  PutPicture("Sprites/red", 4, 2, kRed);
  PutPicture("Sprites/blue", 3, 5, kBlue);
  UseOffscreen();
  const Texture* red = Resources::LoadTexture("Sprites/red");
  const Texture* blue = Resources::LoadTexture("Sprites/blue");
  ASSERT_TRUE(red && blue);
  Show(red);
  Frames(3);
  EXPECT_EQ(Decoded(), 1) << "the red picture once, the blue one never";
  // A texture's id stays 0 until it is drawn, which tells the red picture from the blue one that
  // was merely loaded.
  EXPECT_NE(red->id(), 0u);
  EXPECT_EQ(blue->id(), 0u);
  std::optional<Image> frame = RenderSystem::Active()->CaptureFrame();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(Near(Middle(*frame), kRed));
  EXPECT_EQ(Decoded(), 1) << "a screenshot of a drawing backend uses its textures";
  EXPECT_EQ(Resources::LoadTexture("Sprites/red"), red) << "cached by path";
}

TEST_F(TextureDecodeTest, AMadePictureReplacedAfterItsFirstDrawShowsTheNewPixels) {
  UseOffscreen();
  RenderSystem& render = *RenderSystem::Active();
  Texture* made = render.CreateTexture("made", Image(2, 2, kRed));
  Show(made);
  // The red pixels must be drawn once first, so that the replacement meets a picture already in
  // use.
  Frames(1);
  // Creating a picture under a name in use refills the existing texture and returns the same
  // pointer, so the sprite needs no update. The size also changes, from 2 x 2 to 4 x 4.
  EXPECT_EQ(render.CreateTexture("made", Image(4, 4, kGreen)), made);
  EXPECT_EQ(made->width(), 4);
  Frames(1);
  std::optional<Image> frame = render.CaptureFrame();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(Near(Middle(*frame), kGreen));
  EXPECT_EQ(Decoded(), 0) << "made pictures are not decoded";
}

TEST_F(TextureDecodeTest, HeadlessFramesDecodeNothingAndAScreenshotStillDrawsEveryPicture) {
  PutPicture("Sprites/blue", 3, 5, kBlue);
  UseDiscarding();
  Show(Resources::LoadTexture("Sprites/blue"));
  // A UI picture made in memory over the top quarter of the canvas, which also catches the pointer.
  Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  GameObject* badge = GameObject::Create("badge", &canvas->transform());
  // On the 1080 x 1920 canvas the badge spans y from 1440 to 1920, counted upwards, over the full
  // width.
  badge->AddComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {0, 1440}, {1080, 480});
  auto* image = badge->AddComponent<UiImage>();
  image->sprite = Sprite::Whole(RenderSystem::Active()->CreateTexture("green", Image(8, 8, kGreen)));
  image->raycastTarget = true;
  auto* counter = GameObject::Create("counter", &canvas->transform())->AddComponent<CountingGraphic>();
  // The counter must not catch the pointer, or it could be hit in place of the badge.
  counter->raycastTarget = false;
  Frames(5);
  EXPECT_EQ(Decoded(), 0);
  EXPECT_EQ(counter->submits, 0) << "the UI is not walked for frames nobody sees";
  // y = 1700 lies within the badge's 1440 to 1920; y = 900 below misses it.
  EXPECT_EQ(Canvas::RaycastAll({540, 1700}), badge) << "hit tests walk the UI when asked";
  EXPECT_EQ(Canvas::RaycastAll({540, 900}), nullptr);

  std::optional<Image> frame = RenderSystem::Active()->CaptureFrame();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(Near(Middle(*frame), kBlue)) << "the picture from a file";
  // One frame pixel is four canvas units, and frame rows count from the top: pixel (135, 40) is
  // canvas point (540, 1920 - 160 = 1760), inside the badge.
  EXPECT_TRUE(Near(frame->GetPixel(135, 40), kGreen)) << "the picture made in memory";
  // Just the blue file counts; the green picture came as pixels and needs no decoding.
  EXPECT_EQ(Decoded(), 1);
  EXPECT_EQ(counter->submits, 1);
  ASSERT_TRUE(RenderSystem::Active()->CaptureFrame());
  EXPECT_EQ(Decoded(), 2) << "pixels are not kept beside the textures: each screenshot decodes again";
}

// A painted picture of one colour that counts its paintings.
Texture* Painted(const std::string& name, PixelSize size, Color color, int& paintings) {
  // The painter runs long after this function returns, so it holds its own size and colour. The
  // counter is held by reference and must outlive every later draw.
  return RenderSystem::Active()->PaintedTexture(name, size, [size, color, &paintings] {
    ++paintings;
    return Image(size.width, size.height, color);
  });
}

TEST_F(TextureDecodeTest, APaintedPictureIsPaintedWhenFirstDrawnAndOnlyOnce) {
  struct Case {
    const char* what;
    bool drawing;  // a drawing backend, else headless
  };
  for (const Case& c : {Case{"drawn frames", true}, Case{"headless", false}}) {
    SCOPED_TRACE(c.what);
    // Each pass restarts the engine, so "painted/red" is a new name again and the second case does
    // not find the first one's picture.
    c.drawing ? UseOffscreen() : UseDiscarding();
    RenderSystem& render = *RenderSystem::Active();
    int paintings = 0, others = 0;
    Texture* red = Painted("painted/red", {4, 2}, kRed, paintings);
    EXPECT_EQ(red->width(), 4) << "the size is known before the picture is painted";
    Painted("painted/unseen", {4, 4}, kBlue, others);
    Frames(2);
    EXPECT_EQ(paintings, 0) << "not painted before it is drawn";
    Show(red);
    Frames(3);
    EXPECT_EQ(paintings, c.drawing ? 1 : 0) << "painted by the first drawn frame; headless frames draw nothing";
    // A second request under the same name gets the first texture back and its painter is dropped;
    // were it to run, others would rise and the screenshots would turn green.
    EXPECT_EQ(Painted("painted/red", {8, 8}, kGreen, others), red) << "one picture, one painter, per name";
    // Two screenshots, because the headless case paints in the first and must reuse the result in
    // the second, unlike file pictures, which are decoded again.
    for (int shot = 0; shot < 2; ++shot) {
      std::optional<Image> frame = render.CaptureFrame();
      ASSERT_TRUE(frame);
      EXPECT_TRUE(Near(Middle(*frame), kRed)) << "screenshot " << shot;
    }
    EXPECT_EQ(paintings, 1) << "painted once however often it is drawn";
    EXPECT_EQ(others, 0) << "neither the picture never drawn nor the second painter ran";
    EXPECT_EQ(render.paintedPictureCount(), 1);
    EXPECT_EQ(Decoded(), 0) << "painted pictures are not decoded";
  }
}

TEST_F(TextureDecodeTest, APictureThatPaintsAnotherSizeThanItsOwnDrawsClearWithOneLogLine) {
  UseOffscreen();
  int paintings = 0;
  // The texture is declared 6 x 6 but its painter returns 3 x 9.
  Texture* wrong = RenderSystem::Active()->PaintedTexture("painted/wrong", {6, 6}, [&paintings] {
    ++paintings;
    return Image(3, 9, kRed);
  });
  Show(wrong);
  Frames(3);
  // A rejected painting is not tried again in the two frames that follow.
  EXPECT_EQ(paintings, 1);
  EXPECT_EQ(wrong->width(), 6) << "sprites were cut to the size given";
  EXPECT_EQ(problems_.size(), 1u);
  std::optional<Image> frame = RenderSystem::Active()->CaptureFrame();
  ASSERT_TRUE(frame);
  EXPECT_FALSE(Near(Middle(*frame), kRed));
}

TEST_F(TextureDecodeTest, AFileDamagedAfterItsHeaderDrawsClearAndIsLoggedOnce) {
  PutPicture("Sprites/red", 16, 16, kRed);
  {
    const fs::path file = AssetFile("Sprites/red");
    std::string bytes;
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    in.close();
    // The signature and the header chunk take 33 bytes, so 40 bytes leave the size readable and
    // cut the picture data off.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, 40);
  }
  UseOffscreen();
  const Texture* red = Resources::LoadTexture("Sprites/red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->width(), 16);
  // Loading reads no further than the header, so the damage shows up only at the first draw.
  EXPECT_TRUE(problems_.empty());
  Show(red);
  Frames(5);
  EXPECT_EQ(problems_.size(), 1u) << "one line, not one per frame";
  std::optional<Image> frame = RenderSystem::Active()->CaptureFrame();
  ASSERT_TRUE(frame);
  EXPECT_FALSE(Near(Middle(*frame), kRed));
  // The screenshot meets the same damaged picture and must not log it a second time.
  EXPECT_EQ(problems_.size(), 1u);
}

}  // namespace
