// Pictures are decoded when first drawn: in a drawn level the how-to pages only once their panel
// shows them, and in a headless run whose frames are not drawn nothing at all until a screenshot,
// while the driver's tree, its taps and its conditions work as in any run.
#include <string>

#include "HudFixture.h"
#include "engine/render/ImageIO.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "screens/HowtoPlay.h"

namespace {

class PictureDecode : public HudFixture {
 protected:
  static bool PageDecoded(int n) {
    const engine::Texture* page = engine::Resources::LoadTexture("Sprites/howto/tut" + std::to_string(n));
    // A drawing backend holds a picture from a file only once it has been decoded for it.
    return page && page->id() != 0;
  }
  static int Decoded() { return engine::RenderSystem::Active()->decodedPictureCount(); }
};

TEST_F(PictureDecode, TheHowtoPagesAreDecodedOnlyWhenThePanelShowsThem) {
  renderer = engine::SdlRenderBackend::CreateOffscreen({135, 240});
  ASSERT_TRUE(renderer) << "no software renderer";
  StartCeiling();
  EXPECT_GT(Decoded(), 0) << "the level's frames drew pictures from files";
  for (int n = 1; n <= HowtoPlay::kPages; ++n) EXPECT_FALSE(PageDecoded(n)) << "page " << n;

  driver.Click(kPause);
  driver.Click(kHowtoPlay);
  driver.Frames(1);
  EXPECT_TRUE(PageDecoded(1));
  EXPECT_FALSE(PageDecoded(2)) << "a page is decoded when it is turned to";
  driver.Click(kNextPage);
  driver.Frames(1);
  EXPECT_TRUE(PageDecoded(2));
  for (int n = 3; n <= HowtoPlay::kPages; ++n) EXPECT_FALSE(PageDecoded(n)) << "page " << n;
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(PictureDecode, AHeadlessRunDecodesNothingYetItsTreeTapsAndScreenshotsWork) {
  renderer = std::make_unique<engine::NullRenderBackend>(engine::PixelSize{540, 960},
                                                         engine::NullRenderBackend::Mode::Discard);
  StartCeiling();
  EXPECT_EQ(Decoded(), 0);

  // The pause button where the tree puts it, tapped there with the pointer.
  Json pause;
  for (const Json& node : driver.Tree())
    if (node["path"].get<std::string>().ends_with("BtnPause")) pause = node;
  ASSERT_FALSE(pause.is_null()) << "the tree lists the pause button";
  ASSERT_TRUE(pause.contains("rect"));
  EXPECT_GT(pause["rect"][2].get<float>(), 0);
  const engine::Vector2 at{pause["x"].get<float>(), pause["y"].get<float>()};
  driver.Pointer(Phase::Down, at);
  driver.Pointer(Phase::Up, at);
  EXPECT_TRUE(driver.Until("hud_panel:SettingPause", 1).ok) << "the tap reached the button";
  EXPECT_EQ(Panels(), std::vector<std::string>{"SettingPause"});

  const std::string shot = (dataDir() / "paused.png").string();
  const Json saved = driver.Screenshot(shot);
  EXPECT_EQ(saved["width"], 540);
  EXPECT_GT(Decoded(), 0) << "the screenshot decoded the pictures it drew";
  const std::optional<engine::Image> image = engine::ImageIO::LoadPng(shot);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->height(), 960);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
