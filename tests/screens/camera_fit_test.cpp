// The camera fit through the real level scene on screens of several shapes: the world keeps its
// width (5.376 units either side of the centre) and only the visible height changes, the HUD
// keeps to the screen's top and bottom edges, a wider window keeps the 9:16 picture, and a window
// resized during play is fitted again.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "play/LevelFixture.h"

namespace {

class CameraFit : public LevelFixture {
 protected:
  /// Level 1 on a screen of `size` pixels; the renderer stays reachable for resizing.
  void StartOn(engine::PixelSize size) {
    WriteLevels({Ceiling()});
    WriteBalls({3});
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir().string();
    options.assetsDir = assets().string();
    options.seed = 3;
    options.level = 1;
    auto renderer = std::make_unique<engine::NullRenderBackend>(size, engine::NullRenderBackend::Mode::Discard);
    screen_ = renderer.get();
    ASSERT_EQ(GameApp::Start(options, std::move(renderer)), "");
    ASSERT_TRUE(driver.Until("aiming", 2).ok);
  }
  static engine::Rect CanvasRect(const char* path) {
    engine::GameObject* o = engine::GameObject::Find(path);
    return o ? o->GetComponent<engine::RectTransform>()->CanvasRect() : engine::Rect{};
  }
  engine::NullRenderBackend* screen_ = nullptr;
};

struct ScreenCase {
  const char* shape;
  engine::PixelSize size;
  float orthographicSize;
  float canvasHeight;  // the canvas is always 1080 wide
};

const ScreenCase kScreens[] = {
    {"reference phone", {1080, 1920}, 9.5573f, 1920},
    {"tall phone", {1080, 2340}, 11.648f, 2340},
    {"small tall window", {540, 1170}, 11.648f, 2340},
    // The 9:16 picture between bars, 608 whole pixels wide.
    {"landscape window", {1920, 1080}, 9.6f * 0.56f * 1080 / 608, 1920},
};

TEST_F(CameraFit, EveryScreenShowsTheSameWorldWidthAndTheHudKeepsToItsEdges) {
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.shape);
    StartOn(c.size);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->orthographicSize, c.orthographicSize, 1e-3f);
    EXPECT_NEAR(camera->visibleWorldRect().width / 2, 5.376f, 1e-3f);
    EXPECT_NEAR(engine::RenderSystem::Active()->canvasArea().y, c.canvasHeight, 0.5f);

    const engine::Rect pause = CanvasRect("HudCanvas/BtnPause");
    EXPECT_NEAR(pause.y + pause.height, c.canvasHeight - 150, 0.5f) << "the top row hangs from the top edge";
    EXPECT_NEAR(CanvasRect("HudCanvas/Slider").y, 196, 0.5f) << "the slider stands on the bottom edge";
    const engine::Rect field = CanvasRect("GameHud");
    EXPECT_NEAR(field.height, c.canvasHeight, 0.5f) << "the dialog layer covers the screen";
    GameApp::Stop();
  }
}

TEST_F(CameraFit, AWindowMadeTallerDuringPlayIsFittedAgain) {
  StartOn({540, 960});
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, 9.5573f, 1e-3f);
  screen_->SetOutputSize({540, 1170});
  driver.Frames(1);
  EXPECT_EQ(engine::Screen::height(), 1170);
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, 11.648f, 1e-3f);
  EXPECT_NEAR(engine::Camera::main()->visibleWorldRect().width / 2, 5.376f, 1e-3f);
}

}  // namespace
