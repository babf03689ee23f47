// The window under SDL's dummy video driver (no display needed) and the frame clock's snapping
// of measured frame times to display intervals.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/window/FrameClock.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

TEST(FrameClock, SnapsNearWholeIntervalsAndKeepsTheRest) {
  struct Case {
    int hz;
    double measured;
    float expected;
  };
  const Case cases[] = {
      {60, 1 / 60.0 + 0.0008, 1 / 60.f},  // timer jitter
      {60, 1 / 60.0 - 0.0012, 1 / 60.f},
      {120, 1 / 120.0 + 0.0004, 1 / 120.f},
      {60, 2 / 60.0 + 0.001, 2 / 60.f},  // a missed vsync is two intervals
      {60, 0.025, 0.025f},               // between intervals: kept as measured
      {60, 0.5, FrameClock::maxDelta},   // a stall is capped
      {0, 0.0171, 0.0171f},              // unknown rate: no snapping
      {60, 0.001, 0.001f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.measured);
    EXPECT_NEAR(FrameClock(c.hz).Snap(c.measured), c.expected, 1e-6f);
  }
}

TEST(FrameClock, FirstTickIsOneInterval) {
  FrameClock clock(120);
  EXPECT_NEAR(clock.Tick(), 1 / 120.f, 1e-6f);
  EXPECT_LE(clock.Tick(), FrameClock::maxDelta);
}

TEST(Window, OpensWithAPortraitDrawableAndRenders) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::unique_ptr<Window> window = Window::Open({.hidden = true});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowSize(), (PixelSize{540, 960}));
  EXPECT_GT(window->refreshRate(), 0);
  {
    std::unique_ptr<RenderBackend> backend = window->CreateRenderBackend();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->OutputSize(), window->drawableSize());
    backend->BeginFrame(Color::Hex(0x0E1330));
    backend->DrawQuad({.center = {270, 480}, .size = {100, 100}, .color = Color::Hex(0xFF0000), .clip = std::nullopt});
    std::optional<Image> pixels = backend->ReadPixels();
    backend->EndFrame();
    ASSERT_TRUE(pixels);
    EXPECT_GT(pixels->GetPixel(270, 480).r, 0.95f);
    EXPECT_LT(pixels->GetPixel(10, 10).r, 0.1f);
  }
  EXPECT_FALSE(window->closeRequested());
}

}  // namespace
