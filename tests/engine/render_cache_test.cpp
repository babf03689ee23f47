// What the frame keeps between frames on SDL's software renderer, and that none of it goes stale:
// the backdrop (background and star dust), pictures kept at their drawn size and angle, and
// rasterised labels recoloured at the blit.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SdlSpriteCache.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

// Draws small scenes through the SDL backend into an offscreen output and reads pixels back to
// prove that cached drawing matches the current state. The usual pattern is to run frames until
// something has been cached, change one property, run one more frame and probe a world point whose
// colour tells old from new. Where the cache keeps a counter, the test also checks how often work
// was redone, since a correct picture alone would not show that anything was reused. Counters grow
// across the cases of a test, so they are compared with a value taken beforehand. Cases share one
// engine and camera and must reset what they change.
constexpr PixelSize kOutput{180, 320};  // 9:16: the picture is the whole output
constexpr Color kRed = Color::Hex(0xFF2020), kGreen = Color::Hex(0x20FF20), kBlue = Color::Hex(0x2020FF);

// Compares red, green and blue only, so alpha never makes two colours differ. The default
// tolerance is about 15 steps of an 8-bit channel.
bool Near(Color a, Color b, float tolerance = 0.06f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// Every pixel is the same, so scaling or turning the picture cannot change the colour found inside
// it.
Image Solid(Color color) {
  Image image(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) image.SetPixel(x, y, color);
  return image;
}

class RenderCacheTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Replaces the engine left by the base set-up with one that draws to the offscreen SDL output.
    // The camera has to be created after this, so that it belongs to the new engine.
    Engine::Shutdown();
    Engine::Init(Config(), SdlRenderBackend::CreateOffscreen(kOutput));
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    camera_ = cam->AddComponent<Camera>();
  }
  static RenderSystem& Render() { return *RenderSystem::Active(); }
  // A sprite of a solid texture, size world units wide, centred on at.
  SpriteRenderer* Picture(Vector2 at, Vector2 size, Color color, bool backdrop = false) {
    auto* s = GameObject::Create("picture")->AddComponent<SpriteRenderer>();
    // The pixels are white, so the tint alone sets the colour seen. All pictures use the same
    // texture name, which lets a test replace the pixels by creating that name again.
    s->sprite = Sprite::Whole(Render().CreateTexture("test/solid", Solid(Color::white())));
    s->transform().SetPosition({at.x, at.y, 0});
    s->size = size;
    s->color = color;
    s->backdrop = backdrop;
    return s;
  }
  // The frame's colour at a world point.
  Color At(Vector2 world) {
    const std::optional<Image> frame = Render().CaptureFrame();
    // Pixels per world unit, as the orthographic size is half the visible height. With a size of 8
    // it would be 320 / 16 = 20, and world (1, 3) seen from a camera at the origin would be pixel
    // (110, 100); y is subtracted because image rows run downwards.
    const float ppu = kOutput.height / (2 * camera_->orthographicSize);
    const Vector2 cam(camera_->transform().position());
    const int x = static_cast<int>(kOutput.width / 2.f + (world.x - cam.x) * ppu);
    const int y = static_cast<int>(kOutput.height / 2.f - (world.y - cam.y) * ppu);
    return frame ? frame->GetPixel(x, y) : Color{};
  }
  Camera* camera_ = nullptr;
};

TEST_F(RenderCacheTest, TheBackdropIsDrawnOnceWhileNothingInItChanges) {
  Picture({0, 0}, {2, 2}, Color::white(), true);
  SpriteRenderer* moving = Picture({-3, 3}, {1, 1}, kRed);
  for (int i = 0; i < 5; ++i) {
    // The last turn of the loop leaves the picture at x = -3 + 4 = 1, where it is probed below.
    moving->transform().SetPosition({-3.f + i, 3, 0});
    Frames(1);
  }
  // The one redraw is the first drawing. Moving a picture that is not part of the backdrop must
  // not add to it.
  EXPECT_EQ(Render().backdrop().redraws(), 1);
  EXPECT_TRUE(Near(At({1, 3}), kRed));  // the world in front of it is drawn every frame
}

TEST_F(RenderCacheTest, TheBackdropFollowsEveryChangeToWhatItShows) {
  struct Case {
    const char* name;
    std::function<void(Camera&, SpriteRenderer&)> change;
    Vector2 probe;
    std::function<Color(const Camera&)> expected;
  };
  // Reads the colour from the camera at check time. Top and bottom are set alike in these cases,
  // so the height of the probe does not matter.
  const auto background = [](const Camera& c) { return c.backgroundTop; };
  const Case cases[] = {
      {"the camera's colours",
       [](Camera& c, SpriteRenderer&) { c.backgroundTop = c.backgroundBottom = kBlue; },
       {-4, 6},
       [](const Camera&) { return kBlue; }},
      {"a star moved",
       [](Camera&, SpriteRenderer& s) {
         // The star is 1.5 wide and moves by 3, so its old and new places do not overlap. This
         // case looks for it at the new place, the next one checks that the old place is clear.
         s.transform().SetPosition({3, 0, 0});
       },
       {3, 0},
       [](const Camera&) { return kGreen; }},
      {"the star's old place after the move",
       [](Camera&, SpriteRenderer& s) {
         s.transform().SetPosition({3, 0, 0});
       },
       {0, 0},
       background},
      {"a star recoloured",
       [](Camera&, SpriteRenderer& s) { s.color = kRed; },
       {0, 0},
       [](const Camera&) { return kRed; }},
      {"a star hidden", [](Camera&, SpriteRenderer& s) { s.gameObject().SetActive(false); }, {0, 0}, background},
      {"the camera moved",
       [](Camera& c, SpriteRenderer&) {
         // The probe is a world point, so it is now right of the middle of the frame. A stale
         // backdrop would still show the star in the middle and fail here.
         c.transform().SetPosition({-3, 0, 0});
       },
       {0, 0},
       [](const Camera&) { return kGreen; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier cases may have changed the colours or moved the camera, so both are put back before
    // the star is made.
    camera_->backgroundTop = camera_->backgroundBottom = Color::Hex(0x101828);
    camera_->transform().SetPosition({0, 0, 0});
    SpriteRenderer* star = Picture({0, 0}, {1.5f, 1.5f}, kGreen, true);
    // The new star, and the removal of the last one, cause redraws of their own. They must be over
    // before the counter is read, or the exact count below would include them.
    Frames(2);
    const int before = Render().backdrop().redraws();
    c.change(*camera_, *star);
    Frames(1);
    EXPECT_EQ(Render().backdrop().redraws(), before + 1);
    EXPECT_TRUE(Near(At(c.probe), c.expected(*camera_)));
    GameObject::Destroy(&star->gameObject());
  }
}

TEST_F(RenderCacheTest, ABackdropRendererStaysBehindTheWorldWhateverItsOrder) {
  SpriteRenderer* star = Picture({0, 0}, {2, 2}, kGreen, true);
  // The order is far above that of the red picture, which keeps its default, so only the backdrop
  // flag can put the star behind it.
  star->sortingOrder = 100;
  Picture({0, 0}, {2, 2}, kRed);
  Frames(1);
  EXPECT_TRUE(Near(At({0, 0}), kRed));
}

TEST_F(RenderCacheTest, KeptPicturesFollowTheSpritesSizeAngleAndPixels) {
  struct Case {
    const char* name;
    Color tint;
    std::function<void(SpriteRenderer&)> change;
    Vector2 probe;
    Color expected;
  };
  const Color background = Color::Hex(0x101828);
  const Case cases[] = {
      {"grown",
       kRed,
       [](SpriteRenderer& s) {
         // The bar starts 8 by 3.2, reaching 4 to each side and 1.6 up and down. Each probe is a
         // point where the old and new outlines, or the old and new colours, differ: (2.5, 2.5) is
         // outside the old bar but inside a 6 by 6 one.
         s.size = {6, 6};
       },
       {2.5f, 2.5f},
       kRed},
      {"shrunk",
       kRed,
       [](SpriteRenderer& s) {
         s.size = {1, 1};
       },
       {1.5f, 0},
       background},
      {"turned a quarter", kRed, [](SpriteRenderer& s) { s.transform().SetRotation(90); }, {0, 3}, kRed},
      {"turned away from where it was",
       kRed,
       [](SpriteRenderer& s) { s.transform().SetRotation(90); },
       {3, 0},
       background},
      {"retinted", kRed, [](SpriteRenderer& s) { s.color = kGreen; }, {0, 0}, kGreen},
      {"its texture's pixels replaced",
       Color::white(),
       [](SpriteRenderer&) { Render().CreateTexture("test/solid", Solid(kBlue)); },
       {0, 0},
       kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera_->backgroundTop = camera_->backgroundBottom = background;
    Render().CreateTexture("test/solid", Solid(Color::white()));
    SpriteRenderer* bar = Picture({0, 0}, {8, 3.2f}, c.tint);
    // The bar is drawn unchanged first, so that there is something kept which could go stale. A
    // single frame after the change must then be enough to show it.
    Frames(2);
    c.change(*bar);
    Frames(1);
    EXPECT_TRUE(Near(At(c.probe), c.expected));
    GameObject::Destroy(&bar->gameObject());
  }
}

TEST_F(RenderCacheTest, ABakedTintNeverOutlivesTheSpritesColour) {
  const Color background = Color::Hex(0x101828);
  // The colour expected from blending red over the background: at alpha 0.5 the red channel lies
  // halfway between 0.063 and 1, at about 0.53.
  const auto faded = [&](float alpha) {
    const auto mix = [&](float from, float to) { return from + (to - from) * alpha; };
    return Color{mix(background.r, kRed.r), mix(background.g, kRed.g), mix(background.b, kRed.b), 1};
  };
  const auto see = [](Color c, float alpha) { return Color{c.r, c.g, c.b, alpha}; };
  struct Case {
    const char* name;
    std::vector<Color> tints;  // one per frame, the last one is checked
    Color expected;
  };
  // Every row starts with a tint held for at least two frames, because the loop below demands a
  // new bake in each case. The longest row holds seven different tints, then returns to blue after
  // four others have been used.
  const Case cases[] = {
      {"a held tint changed", {kRed, kRed, kRed, kGreen}, kGreen},
      {"a held tint changed for good", {kRed, kRed, kGreen, kGreen, kGreen}, kGreen},
      {"back to a tint baked before", {kRed, kRed, kGreen, kGreen, kRed}, kRed},
      {"back to no tint", {kRed, kRed, kRed, Color::white()}, Color::white()},
      {"a held see-through tint", {see(kRed, 0.5f), see(kRed, 0.5f), see(kRed, 0.5f)}, faded(0.5f)},
      {"a fade after a held tint", {kRed, kRed, see(kRed, 0.8f), see(kRed, 0.6f), see(kRed, 0.4f)}, faded(0.4f)},
      {"more tints than a picture keeps",
       {kRed, kRed, kGreen, kGreen, kBlue, kBlue, Color::Hex(0xFFFF20), Color::Hex(0xFFFF20), Color::Hex(0x20FFFF),
        Color::Hex(0x20FFFF), Color::Hex(0xFF20FF), Color::Hex(0xFF20FF), Color::Hex(0x808080), Color::Hex(0x808080),
        kBlue},
       kBlue},
  };
  // The cast relies on SetUp having installed an SDL backend. The cache pointer can be null, so it
  // is checked before use.
  const SdlSpriteCache* cache = static_cast<SdlRenderBackend&>(Render().backend()).spriteCache();
  ASSERT_NE(cache, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera_->backgroundTop = camera_->backgroundBottom = background;
    // Read before the bar exists, because the count carries over from the cases before.
    const uint64_t baked = cache->tintsBaked();
    SpriteRenderer* bar = Picture({0, 0}, {8, 3.2f}, c.tints.front());
    for (const Color& tint : c.tints) {
      bar->color = tint;
      Frames(1);
    }
    EXPECT_GT(cache->tintsBaked(), baked);  // the held tints were drawn from baked copies
    EXPECT_TRUE(Near(At({0, 0}), c.expected));
    GameObject::Destroy(&bar->gameObject());
  }
}

TEST_F(RenderCacheTest, ALabelIsRasterisedOncePerTextAndRecolouredWhenDrawn) {
  // On plain black, any red or green found in the frame can only come from the label.
  camera_->backgroundTop = camera_->backgroundBottom = Color::black();
  auto* label = GameObject::Create("label")->AddComponent<TextMesh>();
  label->text = "88";
  label->fontSize = 4;
  label->color = kRed;
  const auto& cache = static_cast<SdlRenderBackend&>(Render().backend()).textCache();
  // Whether any pixel of the frame is close to colour.
  const auto shows = [&](Color color) {
    // Scans the whole frame, so the test need not know where the glyphs fall. If no frame could be
    // captured the loop does not run and the answer is false.
    const std::optional<Image> frame = Render().CaptureFrame();
    for (int y = 0; frame && y < frame->height(); ++y)
      for (int x = 0; x < frame->width(); ++x)
        if (Near(frame->GetPixel(x, y), color, 0.1f)) return true;
    return false;
  };
  Frames(3);
  // Taken after the first text has been rasterised, so from here on any increase comes from the
  // changes below.
  const uint64_t misses = cache.misses();
  EXPECT_TRUE(shows(kRed));
  label->color = kGreen;
  Frames(1);
  EXPECT_TRUE(shows(kGreen));
  EXPECT_FALSE(shows(kRed));
  EXPECT_EQ(cache.misses(), misses);  // a new colour is not a new rasterisation
  label->text = "11";
  Frames(1);
  // New text needs exactly one new rasterisation.
  EXPECT_EQ(cache.misses(), misses + 1);
}

}  // namespace
