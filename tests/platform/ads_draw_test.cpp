// What the house ads put on the screen, read from the null renderer's record of the last frame:
// the banner at its edge only while it is shown and loaded, the full-screen ad above the game's
// canvases taking its touches, and a screenshot of a rewarded ad covering the picture.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AdTest.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageIO.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "platform/ads/HouseAds.h"

using namespace platform;
using engine::Color;
using engine::NullRenderBackend;
using engine::Rect;
using engine::RenderSystem;

namespace {

// Each test changes an ad object, runs frames, then checks the null renderer's records of the last
// frame, so a change with no frame after it goes unseen. Quads are told apart by colour or
// texture: BoundsOf merges those of one colour into a rectangle, which ExpectRect compares to
// within a pixel. GameButton puts a game canvas underneath and Tap presses the screen, which shows
// who receives a touch. The slots of the network are read beside the picture, so state and drawing
// are checked together.
class AdDrawTest : public AdTest {
 protected:
  // The cast is to a reference, so a backend of another kind throws std::bad_cast here instead of
  // giving a null pointer to use later.
  static NullRenderBackend& Null() { return dynamic_cast<NullRenderBackend&>(RenderSystem::Active()->backend()); }
  static const std::vector<NullRenderBackend::DrawRecord>& Draws() { return Null().draws(); }

  // Bounds in output pixels (y down) of the quads drawn in a colour, which a sliced panel draws
  // as several pieces; nullopt when none was drawn.
  static std::optional<Rect> BoundsOf(Color color) {
    std::optional<Rect> out;
    for (const auto& d : Draws()) {
      if (d.kind != NullRenderBackend::DrawKind::Quad || d.color != color) continue;
      // A record holds the centre of its quad, so half the size leads to the top left corner: a
      // 960 by 150 quad centred at (540, 75) starts at (60, 0).
      const float x0 = d.position.x - d.size.x / 2, y0 = d.position.y - d.size.y / 2;
      if (!out) {
        out = Rect{x0, y0, d.size.x, d.size.y};
        continue;
      }
      // Both far edges are worked out before the origin moves. With out spanning x 60 to 160 and a
      // piece spanning 40 to 60, x1 is 160, the origin drops to 40 and the width becomes 120;
      // using the old width of 100 after the move would lose 20.
      const float x1 = std::max(out->x + out->width, x0 + d.size.x),
                  y1 = std::max(out->y + out->height, y0 + d.size.y);
      out->x = std::min(out->x, x0);
      out->y = std::min(out->y, y0);
      out->width = x1 - out->x;
      out->height = y1 - out->y;
    }
    return out;
  }
  static bool DrewText(const std::string& text) {
    for (const auto& d : Draws())
      if (d.kind == NullRenderBackend::DrawKind::Text && d.text == text) return true;
    return false;
  }
  static void ExpectRect(const std::optional<Rect>& r, Rect expected) {
    // Guards the dereferences below. A failed ASSERT leaves only this helper, so the calling test
    // goes on to its next line.
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->x, expected.x, 1);
    EXPECT_NEAR(r->y, expected.y, 1);
    EXPECT_NEAR(r->width, expected.width, 1);
    EXPECT_NEAR(r->height, expected.height, 1);
  }

  // A game canvas with a button over the middle of the screen, counting its clicks.
  engine::Button* GameButton(int* clicks) {
    engine::GameObject* canvas = engine::GameObject::Create("GameCanvas");
    // A full-screen ad has to end up above a game canvas that itself has a raised order.
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 100;
    engine::GameObject* button = engine::GameObject::Create("Play", &canvas->transform());
    button->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {600, 600});
    button->AddComponent<engine::UiImage>()->color = kGameRed;
    auto* b = button->AddComponent<engine::Button>();
    // The pointer is captured, not the count, so the caller's int must live as long as the button
    // can be clicked.
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  static void Tap(engine::Vector2 screen) {
    // Press and release are both queued before the frame runs, so a single frame handles the whole
    // tap.
    engine::Input::InjectPointerAtScreen(engine::PointerPhase::Down, screen);
    engine::Input::InjectPointerAtScreen(engine::PointerPhase::Up, screen);
    Frames(1);
  }

  static constexpr Color kGameRed = Color::Hex(0xFF4D5E);
};

TEST_F(AdDrawTest, ABannerIsDrawnAtItsEdgeOnlyWhileItIsShownAndLoaded) {
  const Color strip = HouseAds::At(0).bottom;  // the network's first creative
  BannerView banner("banner-unit", AdSize::Banner(), AdPosition::Top);
  // Showing comes before loading here: the wish to be shown is remembered, and the banner appears
  // by itself once its ad arrives, with no second Show.
  banner.Show();
  banner.LoadAd({});
  Frames(1);
  EXPECT_FALSE(BoundsOf(strip)) << "drawn before its ad came";
  EXPECT_EQ(SlotOf("banner-unit").state, AdState::Loading);
  Seconds(0.6f);
  // The strip is centred on a picture 1080 wide, (1080 - 960) / 2 = 60, and touches the top edge.
  // At the bottom its y becomes 1920 - 150 = 1770.
  ExpectRect(BoundsOf(strip), {60, 0, 960, 150});
  EXPECT_EQ(SlotOf("banner-unit").state, AdState::Showing);

  banner.SetPosition(AdPosition::Bottom);
  Frames(1);
  ExpectRect(BoundsOf(strip), {60, 1770, 960, 150});
  EXPECT_EQ(SlotOf("banner-unit").position, AdPosition::Bottom);

  banner.Hide();
  Frames(1);
  EXPECT_FALSE(BoundsOf(strip));
  // Hiding keeps the loaded ad, so the Show that follows needs no new load and is counted as the
  // second showing.
  EXPECT_EQ(SlotOf("banner-unit").state, AdState::Loaded);
  banner.Show();
  Frames(1);
  EXPECT_TRUE(BoundsOf(strip));
  EXPECT_EQ(SlotOf("banner-unit").shows, 2);

  banner.Destroy();
  Frames(1);
  EXPECT_FALSE(BoundsOf(strip));
  banner.Show();  // after Destroy: nothing, and no complaint
  Frames(1);
  EXPECT_FALSE(BoundsOf(strip));
  // The slot outlives the destroyed banner and can still be looked up, now idle.
  EXPECT_EQ(SlotOf("banner-unit").state, AdState::Idle);
  EXPECT_TRUE(problems_.empty());
}

TEST_F(AdDrawTest, ABannerReportsItsSizeInPicturePixels) {
  struct Case {
    engine::PixelSize output;
    float height, width;
  };
  const Case cases[] = {{{1080, 1920}, 150, 960}, {{540, 960}, 75, 480}};
  for (const Case& c : cases) {
    // Half the output size in both directions halves both results, 150 to 75 and 960 to 480. The
    // sizes are asked for without loading or showing anything.
    Null().SetOutputSize(c.output);
    BannerView banner("banner-unit", AdSize::Banner(), AdPosition::Top);
    EXPECT_NEAR(banner.GetHeightInPixels(), c.height, 0.5f);
    EXPECT_NEAR(banner.GetWidthInPixels(), c.width, 0.5f);
  }
}

TEST_F(AdDrawTest, PressingABannerIsAClickWithItsEvents) {
  BannerView banner("banner-unit", AdSize::Banner(), AdPosition::Bottom);
  Watch(banner);
  banner.LoadAd({});
  banner.Show();
  Seconds(0.6f);
  // Drops what loading and showing recorded, so that the list below holds only the events of the
  // click.
  events_.clear();
  // The bottom banner spans y 1770 to 1920, so 1845 is its middle. Tap runs the frame that handles
  // the press, and one more frame lets the events arrive.
  Tap({540, 1845});
  Frames(1);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"opening", "leaving", "closed"}));
  EXPECT_EQ(SlotOf("banner-unit").clicks, 1);
}

TEST_F(AdDrawTest, AFullScreenAdCoversTheGameAndTakesItsTouches) {
  int clicks = 0;
  GameButton(&clicks);
  RewardedAd ad("reward-unit");
  ad.LoadAd({});
  Seconds(0.6f);
  // With the ad loaded but not shown, the tap must reach the button. Without this check, the
  // unchanged count under the ad would prove nothing.
  Tap({540, 960});
  ASSERT_EQ(clicks, 1);

  ad.Show();
  Frames(1);
  const engine::Texture* backdrop = RenderSystem::Active()->FindTexture("ads/backdrop/" + HouseAds::At(0).name);
  ASSERT_NE(backdrop, nullptr);
  // Records are in drawing order, so a higher index lies on top. A missing game quad fails the
  // first check, and a missing backdrop leaves adAt at -1, which fails the second.
  int gameAt = -1, adAt = -1;
  for (int i = 0; i < static_cast<int>(Draws().size()); ++i) {
    const auto& d = Draws()[i];
    if (d.color == kGameRed && gameAt < 0) gameAt = i;
    if (d.texture == backdrop->id()) {
      adAt = i;
      EXPECT_NEAR(d.size.x, 1080, 1);
      EXPECT_NEAR(d.size.y, 1920, 1);
    }
  }
  EXPECT_GE(gameAt, 0);
  EXPECT_GT(adAt, gameAt) << "the game's canvas is drawn over the ad";
  // The seconds left are rounded up: one frame into the five seconds, about 4.98 remain and the
  // text says 5.
  EXPECT_TRUE(DrewText("Reward in 5"));
  EXPECT_TRUE(DrewText("\u00D7")) << "a rewarded ad has its close button from the start";
  Tap({540, 960});
  EXPECT_EQ(clicks, 1) << "a touch went through the ad";

  Seconds(5.1f);
  EXPECT_TRUE(DrewText("Reward earned"));
  // An earned reward does not close the ad, so it has to be closed before the game can get its
  // touches back.
  AdNetwork::CloseShowingAd();
  Frames(2);
  for (const auto& d : Draws()) EXPECT_NE(d.texture, backdrop->id()) << "the ad stayed on screen";
  Tap({540, 960});
  EXPECT_EQ(clicks, 2);
}

TEST_F(AdDrawTest, AScreenshotShowsTheRewardedAdOverTheWholePicture) {
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  int clicks = 0;
  GameButton(&clicks);
  RewardedAd ad("reward-unit");
  ad.LoadAd({});
  Seconds(0.6f);
  ad.Show();
  Frames(1);
  Seconds(2.f);  // "Reward in 3"

  const std::filesystem::path dir = std::filesystem::path(QZ_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "ad-rewarded.png").string();
  ASSERT_TRUE(RenderSystem::Active()->SaveScreenshot(path));
  std::optional<engine::Image> shot = engine::ImageIO::LoadPng(path);
  ASSERT_TRUE(shot);
  const HouseAd& house = HouseAds::At(0);
  // Allows about 10 steps of 255 in each channel, since the sampled pixels lie a few rows inside
  // the edges and the colours have been through a PNG.
  auto near = [](Color a, Color b) {
    return std::abs(a.r - b.r) < 0.04f && std::abs(a.g - b.g) < 0.04f && std::abs(a.b - b.b) < 0.04f;
  };
  EXPECT_TRUE(near(shot->GetPixel(540, 1915), house.bottom)) << "the bottom edge is not the ad's";
  EXPECT_TRUE(near(shot->GetPixel(200, 20), house.top)) << "the top is not the ad's";
  // The point (260, 1240) is 20 pixels inside a corner of the 600 by 600 button, which spans x 240
  // to 840 and y 660 to 1260, so red here would mean that the button was visible.
  EXPECT_FALSE(near(shot->GetPixel(540 - 280, 960 + 280), kGameRed)) << "the game shows through";
}

}  // namespace
