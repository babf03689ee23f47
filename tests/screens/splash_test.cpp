// The splash of the start scene played through the real start-up: the small logo slides in, the
// main logo grows in after half a second, the pictures the game has are warmed into the cache,
// and the menu scene loads exactly once after 1.2 seconds, whatever the frames' lengths.
#include <string>

#include "MenuFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "scenes/MenuScene.h"

namespace {

class Splash : public MenuFixture {
 protected:
  void StartSplash() {
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir().string();
    options.assetsDir = assets().string();
    options.seed = 3;
    ASSERT_EQ(GameApp::Start(options), "");
  }
  /// Every build of the menu scene from now on is counted; the builder is the menu's own.
  void CountMenuBuilds() {
    engine::SceneManager::RegisterScene(MenuScene::kName, MenuScene::kBuildIndex, [this](engine::Scene& scene) {
      ++menuBuilds;
      MenuScene::Build(scene);
    });
  }
  /// Runs frames of `seconds` until `until` seconds of game time have passed.
  void RunTo(float until, float seconds = Driver::kFrameSeconds) {
    while (engine::Time::time() < until - 1e-4f) GameApp::Frame(seconds);
  }
  static engine::GameObject* Find(const char* path) { return engine::GameObject::Find(path); }

  int menuBuilds = 0;
};

TEST_F(Splash, TheSmallLogoSlidesInTheMainLogoGrowsAfterHalfASecondAndTheMenuFollowsAt1_2Seconds) {
  StartSplash();
  RunTo(0.1f);
  engine::GameObject* mark = Find("Splash/Mark");
  ASSERT_NE(mark, nullptr) << "the small logo shows at once";
  const float slid = mark->transform().localPosition().x;
  EXPECT_GT(slid, 0);
  EXPECT_LT(slid, 300);
  EXPECT_EQ(Find("Splash/Name"), nullptr) << "the main logo waits";

  RunTo(0.45f);
  EXPECT_EQ(Find("Splash/Name"), nullptr);
  RunTo(0.55f);
  engine::GameObject* name = Find("Splash/Name");
  ASSERT_NE(name, nullptr);
  EXPECT_LT(name->transform().localScale().x, 0.9f) << "it grows from nothing";

  RunTo(1.1f);
  EXPECT_FLOAT_EQ(mark->transform().localPosition().x, 0) << "the small logo rests after its second";
  EXPECT_NEAR(name->transform().localScale().x, 1, 1e-3f);
  EXPECT_EQ(Scene(), "Start");
  RunTo(1.25f);
  EXPECT_EQ(Scene(), "Main");
}

TEST_F(Splash, TheMenuLoadsExactlyOnceWhateverTheFramesLengths) {
  const struct {
    const char* frames;
    float seconds;
  } cases[] = {{"display frames", Driver::kFrameSeconds}, {"quarter seconds", 0.25f}, {"one very long frame", 5.f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    menuBuilds = 0;
    StartSplash();
    CountMenuBuilds();
    RunTo(1.f, c.seconds);
    RunTo(engine::Time::time() + 1.f, c.seconds);
    driver.Frames(60);
    EXPECT_EQ(Scene(), "Main");
    EXPECT_EQ(menuBuilds, 1);
    GameApp::Stop();
  }
}

TEST_F(Splash, ThePicturesOfTheHowToPlayFolderAreCachedBeforeTheMenu) {
  StartSplash();
  engine::RenderSystem& render = *engine::RenderSystem::Active();
  const std::string folder = (assets() / "Sprites" / "howto").string();
  EXPECT_EQ(render.FindTexture(folder + "/tut1.png"), nullptr);
  RunTo(1.f);
  for (int n = 1; n <= 9; ++n)
    EXPECT_NE(render.FindTexture(folder + "/tut" + std::to_string(n) + ".png"), nullptr) << n;
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
