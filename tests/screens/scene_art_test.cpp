// The scenes' own pictures are painted when first drawn: making their sprites (as a scene build
// does) paints nothing, and a headless screenshot paints each of them once, at the size its sprite
// was cut to.
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/DemoArt.h"
#include "scenes/DialogArt.h"
#include "scenes/EndPanelArt.h"
#include "scenes/LevelArt.h"
#include "scenes/LevelSelectArt.h"
#include "scenes/MenuArt.h"
#include "scenes/SkillArt.h"

using namespace engine;

namespace {

// Runs every scene-art maker against a headless backend that discards its frames, so that the
// count of painted pictures can be read before and after a forced capture. The fixture swaps the
// engine its base class started for one on that backend and gives it a camera; the test then keeps
// each sprite on a live renderer while it counts.
class SceneArtTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Shutdown();
    Engine::Init(Config(), std::make_unique<NullRenderBackend>(PixelSize{270, 480}, NullRenderBackend::Mode::Discard));
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
  }
};

TEST_F(SceneArtTest, EveryPictureIsPaintedOnlyWhenDrawnAndAtItsOwnSize) {
  // Each entry must yield a picture of its own, since the paint count is compared with the list's
  // length: the two stars count as two, and the whole list as 37.
  const std::vector<std::function<Sprite()>> art = {
      [] { return DemoArt::Box(3); },
      [] { return DemoArt::Triangle(5); },
      DemoArt::Ball,
      DemoArt::Dot,
      DialogArt::CoinPile,
      DialogArt::Video,
      DialogArt::Check,
      DialogArt::Globe,
      DialogArt::Cloud,
      DialogArt::Person,
      EndPanelArt::Coin,
      EndPanelArt::CloseCross,
      EndPanelArt::Rays,
      EndPanelArt::Ring,
      EndPanelArt::Heart,
      [] { return LevelArt::Star(true); },
      [] { return LevelArt::Star(false); },
      LevelArt::Button,
      [] { return LevelArt::BoosterIcon(0); },
      [] { return LevelArt::BoosterIcon(1); },
      [] { return LevelArt::BoosterIcon(2); },
      LevelArt::WarningBand,
      LevelArt::Disc,
      LevelArt::GlowLine,
      LevelSelectArt::Backdrop,
      LevelSelectArt::CellOpen,
      LevelSelectArt::CellLocked,
      LevelSelectArt::Lock,
      LevelSelectArt::Glow,
      MenuArt::Bag,
      MenuArt::Cup,
      MenuArt::Tiles,
      MenuArt::Infinity,
      MenuArt::Checklist,
      MenuArt::Medal,
      SkillArt::RecallIcon,
      SkillArt::UndoIcon,
  };
  RenderSystem& render = *RenderSystem::Active();
  for (const auto& make : art) {
    // No object gets a position of its own, so the pictures share one spot; the count below needs
    // each one drawn even where others cover it.
    auto* shown = GameObject::Create("art")->AddComponent<SpriteRenderer>();
    shown->sprite = make();
    shown->size = {2, 2};
    // A second call must hand back the same texture; a fresh one would mean a picture per call.
    EXPECT_EQ(make().texture, shown->sprite.texture) << "one picture per name";
  }
  Frames(3);
  EXPECT_EQ(render.paintedPictureCount(), 0) << "made and shown, but no frame was drawn";

  ASSERT_TRUE(render.CaptureFrame());
  EXPECT_EQ(render.paintedPictureCount(), static_cast<int>(art.size()));
  // The message is built only when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(problems_.empty()) << "a picture painted at another size than its sprite's: " << problems_.front();
  // The count runs on across captures: painting again would make it 74 instead of 37.
  ASSERT_TRUE(render.CaptureFrame());
  EXPECT_EQ(render.paintedPictureCount(), static_cast<int>(art.size())) << "painted once";
}

}  // namespace
