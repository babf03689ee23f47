// The camera fit: a 9:16 picture letterboxed in any output (or, when the game asks, the whole
// height of a taller one, with a canvas as tall), 10.752 world units across, never stretched; and
// the mappings between world, output pixels and canvas pixels.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// Checks how a 9:16 picture is placed inside an output and how points map between world, screen
// and canvas. The first tests call the static fit functions with plain sizes, and kFits gives the
// expected rectangles both to them and to the world-width test. The CameraTest fixture adds a
// tagged camera and changes the null backend's output size, so the same rules are then read back
// through Camera, Screen and RenderSystem. A test sets the output first and queries afterwards,
// because the results depend on the current size.
struct FitCase {
  const char* shape;
  PixelSize output;
  PixelRect picture;
};

// The shorter fit decides the size, and the leftover is split in two. For 1920x1080 the width is
// 1080 * 9 / 16 = 607.5, rounded to 608, and x is (1920 - 608) / 2 = 656. An odd leftover rounds
// down: 1000 - 563 = 437 gives x = 218, and the one spare row of 1921 gives y = 0.
const FitCase kFits[] = {
    {"reference portrait", {1080, 1920}, {0, 0, 1080, 1920}},
    {"default window", {540, 960}, {0, 0, 540, 960}},
    {"taller phone", {1080, 2340}, {0, 210, 1080, 1920}},
    {"landscape", {1920, 1080}, {656, 0, 608, 1080}},
    {"square", {1000, 1000}, {218, 0, 563, 1000}},
    {"HiDPI portrait", {1080, 1921}, {0, 0, 1080, 1920}},
    {"nothing to draw on", {0, 0}, {0, 0, 0, 0}},
};

TEST(FitPicture, LetterboxesNineBySixteenInsideAnyOutput) {
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(c.shape);
    EXPECT_EQ(RenderSystem::FitPicture(c.output), c.picture);
  }
}

// FullHeight changes only outputs taller than 9:16. The canvas stays 1080 wide and its height
// follows the picture: 540x1170 is scaled by 1080 / 540 = 2, so it becomes 1080x2340. At 563x1001
// the plain ratio would give about 1920.2, which counts as the reference 1920.
TEST(FitPicture, FullHeightLetsATallerOutputKeepItsWholeHeightAndTheCanvasGrowsWithIt) {
  const struct {
    const char* shape;
    PixelSize output;
    PixelRect picture;
    Vector2 canvas;
  } cases[] = {
      {"reference portrait", {1080, 1920}, {0, 0, 1080, 1920}, {1080, 1920}},
      {"taller phone", {1080, 2340}, {0, 0, 1080, 2340}, {1080, 2340}},
      {"small tall window", {540, 1170}, {0, 0, 540, 1170}, {1080, 2340}},
      {"landscape: still 9:16 between bars", {1920, 1080}, {656, 0, 608, 1080}, {1080, 1920}},
      {"a pixel of rounding keeps the reference canvas", {563, 1001}, {0, 0, 563, 1001}, {1080, 1920}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    const PixelRect picture = RenderSystem::FitPicture(c.output, RenderSystem::PictureFit::FullHeight);
    EXPECT_EQ(picture, c.picture);
    const Vector2 canvas = RenderSystem::CanvasAreaIn(picture);
    EXPECT_NEAR(canvas.x, c.canvas.x, 0.01f);
    EXPECT_NEAR(canvas.y, c.canvas.y, 0.5f);
    // The canvas's corners are the picture's corners, the top one included.
    const Vector2 top = RenderSystem::CanvasToScreenIn(picture, {0, canvas.y});
    // Canvas y grows upwards and screen y downwards, so the canvas point at full height must land
    // on the picture's smallest y.
    EXPECT_NEAR(top.x, picture.x, 0.5f);
    EXPECT_NEAR(top.y, picture.y, 0.5f);
  }
}

class CameraTest : public EngineTest {
 protected:
  // The base set-up runs first, so the camera is created in the engine it prepares. The tag
  // matters to the test of Camera::main.
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    camera_ = object->AddComponent<Camera>();
  }
  void SetOutput(PixelSize size) {
    // The cast is unchecked, so this helper is valid only while the active backend is the null
    // one.
    static_cast<NullRenderBackend&>(RenderSystem::Active()->backend()).SetOutputSize(size);
  }
  Camera* camera_ = nullptr;
};

TEST_F(CameraTest, ShowsTheSameWorldWidthInEveryWindowShapeWithoutStretching) {
  for (const FitCase& c : kFits) {
    // The empty output has no picture, so there are no pixels per unit to compare.
    if (c.output.width == 0) continue;
    SCOPED_TRACE(c.shape);
    SetOutput(c.output);
    Rect view = camera_->visibleWorldRect();
    EXPECT_NEAR(view.width, 10.752f, 0.02f);
    EXPECT_NEAR(camera_->aspect(), 9.f / 16.f, 0.002f);
    // One world unit covers as many pixels across as up and down.
    PixelRect pic = camera_->pixelRect();
    EXPECT_NEAR(pic.width / view.width, pic.height / view.height, 0.1f);
    // The picture's edges are the visible world's edges.
    Vector2 left = camera_->ScreenToWorldPoint({static_cast<float>(pic.x), pic.y + pic.height * 0.5f});
    // The camera stands at x = 0, so the left edge is half the visible width away: 10.752 / 2 =
    // 5.376.
    EXPECT_NEAR(left.x, -5.376f, 0.02f);
  }
}

TEST_F(CameraTest, ScreenIsThePictureNotTheWindow) {
  SetOutput({1080, 2340});
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  // The camera-fit component's rule on this screen keeps the reference size.
  float fact = static_cast<float>(Screen::width()) / Screen::height();
  // The screen ratio is 1080 / 1920 = 0.5625, so 5.376 / 0.5625 = 9.5573. As a half height that
  // gives 9.5573 * 2 * 0.5625 = 10.752 units across. The window's own ratio, 1080 / 2340, would
  // give about 11.65 instead.
  EXPECT_NEAR(9.6f * 0.56f / fact, 9.5573f, 1e-3f);
}

// The outputs cover an exact fit, bars at the sides and bars above and below, and the camera is
// moved off the origin so that its position counts too. The tolerance also rules out rounding to
// whole pixels on the way: at 540 pixels across, half a pixel is about 0.01 units.
TEST_F(CameraTest, WorldScreenAndCanvasRoundTrip) {
  const PixelSize outputs[] = {{540, 960}, {1920, 1080}, {700, 2000}};
  const Vector2 points[] = {{0, 0}, {5.376f, 9.5f}, {-4.2f, -6.22f}, {1.25f, 3.5f}};
  camera_->transform().SetPosition({0.5f, -1.f, -10.f});
  for (PixelSize out : outputs) {
    SetOutput(out);
    for (Vector2 p : points) {
      Vector2 back = camera_->ScreenToWorldPoint(camera_->WorldToScreenPoint(p));
      EXPECT_NEAR(back.x, p.x, 1e-4f);
      EXPECT_NEAR(back.y, p.y, 1e-4f);
      Vector2 viaCanvas = camera_->CanvasToWorldPoint(camera_->WorldToCanvasPoint(p));
      EXPECT_NEAR(viaCanvas.x, p.x, 1e-4f);
      EXPECT_NEAR(viaCanvas.y, p.y, 1e-4f);
    }
  }
}

TEST_F(CameraTest, CameraCentreIsThePictureCentreAndWorldUpIsScreenUp) {
  SetOutput({1920, 1080});
  camera_->transform().SetPosition({2, 3, -10});
  PixelRect pic = camera_->pixelRect();
  Vector2 center = camera_->WorldToScreenPoint({2, 3});
  EXPECT_NEAR(center.x, pic.x + pic.width / 2.f, 1e-3f);
  EXPECT_NEAR(center.y, pic.y + pic.height / 2.f, 1e-3f);
  // Screen y grows downwards, so a point higher in the world has a smaller y.
  EXPECT_LT(camera_->WorldToScreenPoint({2, 4}).y, center.y);
  EXPECT_GT(camera_->WorldToScreenPoint({3, 3}).x, center.x);
}

// The picture starts 210 pixels down and is 1920 tall, so canvas (0, 0) is at screen y 2130 and
// the canvas top at 210. At scale 1 the middle of the canvas, (540, 960), is screen (540, 1170).
TEST_F(CameraTest, CanvasCornersAreThePictureCorners) {
  SetOutput({1080, 2340});
  RenderSystem& rs = *RenderSystem::Active();
  EXPECT_FLOAT_EQ(rs.canvasScale(), 1.f);
  Vector2 bottomLeft = rs.CanvasToScreen({0, 0});
  EXPECT_FLOAT_EQ(bottomLeft.x, 0);
  EXPECT_FLOAT_EQ(bottomLeft.y, 210 + 1920);
  Vector2 topRight = rs.CanvasToScreen(RenderSystem::kCanvasSize);
  EXPECT_FLOAT_EQ(topRight.x, 1080);
  EXPECT_FLOAT_EQ(topRight.y, 210);
  Vector2 back = rs.ScreenToCanvas({540, 210 + 960});
  EXPECT_FLOAT_EQ(back.x, 540);
  EXPECT_FLOAT_EQ(back.y, 960);
}

// An inactive object and a disabled component both take a camera out of the choice. The tag is a
// preference, not a condition: the untagged camera serves until it is disabled too, and then the
// result is null.
TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
  GameObject* other = GameObject::Create("Other");
  Camera* untagged = other->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera_);
  camera_->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), untagged);
  untagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
